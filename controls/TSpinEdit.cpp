// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSpinEdit.h"

#include "FieldStyle.h"
#include "IntegerFromText.h"
#include "ReadableSelection.h"
#include "SpinEditFrame.h"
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

#include <algorithm>

namespace {

bool IsLeavingTheField(Qt::FocusReason reason)
{
    // Another window or a popup (such as the context menu) only borrows the focus.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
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
    QPainter painter(this);
    PaintSpinEditFrame(painter, rect(), ButtonWidth, m_upButton, m_downButton,
        palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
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

void TSpinEdit::keepSelectionReadable()
{
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    const QPalette readable = ReadableSelection(desktop, palette());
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
