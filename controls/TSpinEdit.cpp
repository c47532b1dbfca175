// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSpinEdit.h"

#include "Contrast.h"
#include "DevicePixels.h"
#include "FieldStyle.h"
#include "IntegerFromText.h"
#include "TSpinButton.h"
#include "TSpinEditAccessible.h"
#include "conversion.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <array>
#include <utility>

namespace {

bool IsLeavingTheField(Qt::FocusReason reason)
{
    // Another window or a popup (such as the context menu) only borrows the focus.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The selection's colour for a field, and its text's. Every field asks the
// same of the same colours, once for each colour group and again when its
// palette changes, and each answer costs dozens of colour conversions: the
// last answers are kept.
std::pair<QColor, QColor> SelectionColours(const QColor &highlight, const QColor &base)
{
    struct Answer
    {
        QRgba64 highlight;
        QRgba64 base;
        QColor selection;
        QColor text;
    };
    static std::array<Answer, 3> answers; // as many as colour groups
    static std::size_t next = 0;
    for (const Answer &answer : answers) {
        if (answer.selection.isValid() && answer.highlight == highlight.rgba64() && answer.base == base.rgba64())
            return {answer.selection, answer.text};
    }
    Answer &answer = answers[next];
    next = (next + 1) % answers.size();
    const QColor selection = ReadableAgainst(highlight, base, TSpinEdit::SelectionContrast);
    answer = {highlight.rgba64(), base.rgba64(), selection, TextColourOn(selection)};
    return {answer.selection, answer.text};
}

// A flat face with a small solid triangle, drawn row by row so that it sits on
// whole device pixels, its tip towards the direction of the step, centred.
void PaintButton(QPainter &painter, const QRect &face, const TSpinButton *button, int arrowRows)
{
    const QPalette &colours = button->palette();
    painter.fillRect(face, button->isDown() ? colours.mid() : colours.button());
    const int centreX = face.left() + face.width() / 2;
    const int top = face.top() + (face.height() - arrowRows) / 2;
    for (int row = 0; row < arrowRows; ++row) {
        const int halfWidth = button->arrow() == Qt::UpArrow ? row : arrowRows - 1 - row;
        painter.fillRect(centreX - halfWidth, top + row, 2 * halfWidth + 1, 1, colours.color(QPalette::ButtonText));
    }
}

void PaintOutline(QPainter &painter, const QRect &outer, int width, const QColor &colour)
{
    painter.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.bottom() + 1 - width, outer.width(), width, colour);
    painter.fillRect(outer.left(), outer.top(), width, outer.height(), colour);
    painter.fillRect(outer.right() + 1 - width, outer.top(), width, outer.height(), colour);
}

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_upButton(new TSpinButton(Qt::UpArrow, this))
    , m_downButton(new TSpinButton(Qt::DownArrow, this))
{
    InstallSpinEditAccessible();
    // A plain one-pixel border of our own: the style's rounded frame cost more
    // to repaint than everything else a keystroke changes.
    setFrame(false);
    setTextMargins(1, 1, ButtonWidth + 1, 1);
    setStyle(FieldStyle());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every character must pass the key filter; an input method would bypass it.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    connect(m_upButton, &TSpinButton::pressed, this, &TSpinEdit::enterFromButton);
    connect(m_downButton, &TSpinButton::pressed, this, &TSpinEdit::enterFromButton);
    connect(m_upButton, &TSpinButton::clicked, this, [this] { stepBy(1); });
    connect(m_downButton, &TSpinButton::clicked, this, [this] { stepBy(-1); });
    // The field paints its buttons, so it repaints when one goes down or comes up.
    for (TSpinButton *button : {m_upButton, m_downButton}) {
        connect(button, &TSpinButton::pressed, this, [this] { update(); });
        connect(button, &TSpinButton::released, this, [this] { update(); });
    }
    connect(this, &TSpinEdit::characterRefused, this, &QApplication::beep);
    // A screen reader speaks a spin button's new value, after a step as after typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, value());
            QAccessible::updateAccessibility(&event);
        }
    });
    followParentPalette();
}

std::optional<std::int32_t> TSpinEdit::heldInteger() const
{
    const QString shown = text();
    const QStringView view(shown);
    return conversion::IntegerFromText(std::u16string_view(view.utf16(), view.size()));
}

int TSpinEdit::value() const
{
    return heldInteger().value_or(m_minValue);
}

void TSpinEdit::setValue(int value)
{
    writeClamped(value);
}

void TSpinEdit::stepBy(int steps)
{
    writeClamped(qint64(value()) + steps);
}

void TSpinEdit::writeClamped(qint64 value)
{
    const qint64 clamped = std::clamp<qint64>(value, m_minValue, std::max(m_minValue, m_maxValue));
    setText(QString::fromStdString(conversion::IntegerText(clamped)));
}

void TSpinEdit::typeOver(int start, int end, const QString &typed)
{
    QString taken;
    for (const QChar character : typed) {
        if (takes(character))
            taken += character;
        else
            Q_EMIT characterRefused();
    }
    // As refused keys do, a text with nothing taken leaves the field as it was.
    if (taken.isEmpty() && !typed.isEmpty())
        return;
    const int length = int(text().size());
    start = std::clamp(start, 0, length);
    setSelection(start, std::clamp(end, start, length) - start);
    // Inserting nothing where nothing is selected would still tell of a change.
    if (hasSelectedText() || !taken.isEmpty())
        insert(taken);
}

bool TSpinEdit::takes(QChar typed) const
{
    return (typed >= u'0' && typed <= u'9') || typed == u'+' || typed == u'-'
           || locale().decimalPoint().contains(typed);
}

bool TSpinEdit::refuses(const QKeyEvent *event) const
{
    // Shortcuts (copy, paste, select all...) are not typed characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    for (QChar typed : event->text()) {
        // Nor are the keys that edit or move (Backspace, Tab, Escape...).
        if (!takes(typed) && typed.category() != QChar::Other_Control)
            return true;
    }
    return false;
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        event->accept();
        break;
    case Qt::Key_Down:
        stepBy(-1);
        event->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the key-down handler acts on Enter, and silently: a successful Enter must not sound like an error.
        event->accept();
        break;
    default:
        if (refuses(event)) {
            Q_EMIT characterRefused();
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
    }
    Q_EMIT keyDown(event->key());
}

void TSpinEdit::enterFromButton()
{
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TSpinEdit::bringIntoRange()
{
    // A text that holds no integer is written as the value it reads, so the
    // field shows the number the rest of the window was computed from.
    const std::optional<std::int32_t> shown = heldInteger();
    if (!shown || *shown < m_minValue || *shown > m_maxValue)
        setValue(value());
}

void TSpinEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Entering selects the whole text, so typing replaces it; clicking into the
    // text places the cursor. A press on a button reaches us as a click too.
    const bool clickIntoText =
        event->reason() == Qt::MouseFocusReason && !m_upButton->underMouse() && !m_downButton->underMouse();
    if (!clickIntoText && !m_focusOnLoan && !hasSelectedText())
        selectAll();
    m_focusOnLoan = false;
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    m_focusOnLoan = !IsLeavingTheField(event->reason());
    if (!m_focusOnLoan) {
        Q_EMIT exited();
        bringIntoRange();
    }
    QLineEdit::focusOutEvent(event);
}

void TSpinEdit::paintEvent(QPaintEvent *event)
{
    // Opaque from edge to edge, so that a keystroke repaints nothing beneath the field.
    QPainter(this).fillRect(rect(), palette().base());
    QLineEdit::paintEvent(event);

    // Outline and buttons on the device's pixel grid, so that at any scale the
    // outline is closed and crisp and the buttons sit inside it.
    QPainter painter(this);
    const int line = DeviceLineWidth(painter);
    const qreal scale = DeviceScale(painter);
    const QRect outer = DeviceRect(painter, rect());
    UseDevicePixels(painter);
    const QRect inner = outer.adjusted(line, line, -line, -line);
    const int buttonWidth = qRound(ButtonWidth * scale);
    const QRect buttons(inner.right() + 1 - buttonWidth, inner.top(), buttonWidth, inner.height());
    const int upperHalf = buttons.height() / 2;
    const int arrowRows = qRound(4 * scale);
    PaintButton(painter, buttons.adjusted(0, 0, 0, upperHalf - buttons.height()), m_upButton, arrowRows);
    PaintButton(painter, buttons.adjusted(0, upperHalf, 0, 0), m_downButton, arrowRows);
    PaintOutline(painter, outer, line, palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
}

void TSpinEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        followParentPalette();
    else if (event->type() == QEvent::PaletteChange)
        keepSelectionReadable();
}

// The desktop's highlight comes through the parent's palette. The field sets
// its own, so a change of that colour alone leaves the field's palette as it
// was and sends the field no palette change: the parent's is watched.
void TSpinEdit::followParentPalette()
{
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    keepSelectionReadable();
}

bool TSpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::PaletteChange)
        keepSelectionReadable();
    return QLineEdit::eventFilter(watched, event);
}

// The selection and the focused outline take the desktop's highlight colour,
// made dark (or light) enough to read against the field, and the selected text
// whichever of black or white reads best on it: a desktop picks its highlight
// for its own fields' colours, not for ours.
void TSpinEdit::keepSelectionReadable()
{
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    QPalette readable;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const auto [selection, text] =
            SelectionColours(desktop.color(group, QPalette::Highlight), palette().color(group, QPalette::Base));
        readable.setColor(group, QPalette::Highlight, selection);
        readable.setColor(group, QPalette::HighlightedText, text);
    }
    // Setting the palette comes back here as a palette change: stop once it holds.
    if (readable.resolve(palette()) != palette())
        setPalette(readable);
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The buttons take the clicks over the right-hand end, outline included;
    // the field paints them on its own pixel grid.
    const int upperHalf = (height() - 2) / 2 + 1;
    m_upButton->setGeometry(width() - 1 - ButtonWidth, 0, ButtonWidth + 1, upperHalf);
    m_downButton->setGeometry(width() - 1 - ButtonWidth, upperHalf, ButtonWidth + 1, height() - upperHalf);
}
