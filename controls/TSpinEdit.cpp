#include "TSpinEdit.h"

#include "IntegerFromText.h"
#include "TSpinButton.h"
#include "conversion.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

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
    m_upButton->setAccessibleName(tr("Increase"));
    m_downButton->setAccessibleName(tr("Decrease"));
    // A plain one-pixel border of our own: the style's rounded frame cost more
    // to repaint than everything else a keystroke changes.
    setFrame(false);
    setTextMargins(1, 1, ButtonWidth + 1, 1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every character must pass the key filter; an input method would bypass it.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    connect(m_upButton, &TSpinButton::pressed, this, &TSpinEdit::enterFromButton);
    connect(m_downButton, &TSpinButton::pressed, this, &TSpinEdit::enterFromButton);
    connect(m_upButton, &TSpinButton::clicked, this, [this] { stepBy(1); });
    connect(m_downButton, &TSpinButton::clicked, this, [this] { stepBy(-1); });
    connect(this, &TSpinEdit::characterRefused, this, &QApplication::beep);
}

std::optional<std::int32_t> TSpinEdit::heldInteger() const
{
    const QString shown = text();
    const QStringView view(shown);
    return IntegerFromText(std::u16string_view(view.utf16(), view.size()));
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

bool TSpinEdit::refuses(const QKeyEvent *event) const
{
    // Shortcuts (copy, paste, select all...) are not typed characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString decimalPoint = locale().decimalPoint();
    for (QChar typed : event->text()) {
        const bool accepted = (typed >= u'0' && typed <= u'9') || typed == u'+' || typed == u'-'
                              || decimalPoint.contains(typed) || typed.category() == QChar::Other_Control;
        if (!accepted)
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
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The buttons stack inside the border at the right-hand end.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const int upperHalf = inside.height() / 2;
    m_upButton->setGeometry(inside.right() + 1 - ButtonWidth, inside.top(), ButtonWidth, upperHalf);
    m_downButton->setGeometry(
        inside.right() + 1 - ButtonWidth, inside.top() + upperHalf, ButtonWidth, inside.height() - upperHalf);
}
