#include "TSpinEdit.h"

#include "IntegerFromText.h"
#include "conversion.h"

#include <QFocusEvent>
#include <QToolButton>

namespace {

QToolButton *CreateStepButton(QWidget *field, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(field);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent)
    : QLineEdit(parent),
      m_upButton(CreateStepButton(this, Qt::UpArrow)),
      m_downButton(CreateStepButton(this, Qt::DownArrow))
{
    m_upButton->setAccessibleName(tr("Increase"));
    m_downButton->setAccessibleName(tr("Decrease"));
    setTextMargins(0, 0, ButtonWidth, 0);
}

int TSpinEdit::value() const
{
    const QString shown = text();
    const QStringView view(shown);
    return IntegerFromText(std::u16string_view(view.utf16(), view.size())).value_or(m_minValue);
}

void TSpinEdit::setValue(int value)
{
    const int clamped = std::clamp(value, m_minValue, std::max(m_minValue, m_maxValue));
    setText(QString::fromStdString(conversion::IntegerText(clamped)));
}

void TSpinEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Entering selects the whole text, so typing replaces it; clicking into the text places the cursor.
    if (event->reason() != Qt::MouseFocusReason && !m_focusOnLoan)
        selectAll();
    m_focusOnLoan = false;
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    m_focusOnLoan = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int upperHalf = height() / 2;
    m_upButton->setGeometry(width() - ButtonWidth, 0, ButtonWidth, upperHalf);
    m_downButton->setGeometry(width() - ButtonWidth, upperHalf, ButtonWidth, height() - upperHalf);
}
