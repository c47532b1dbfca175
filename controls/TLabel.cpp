#include "TLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Screen readers hear a label as static text whose name is what it shows.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TLabel *>(widget())->text();
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface *CreateLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TLabel") && object->isWidgetType())
        return new LabelAccessible(static_cast<TLabel *>(object));
    return nullptr;
}

} // namespace

TLabel::TLabel(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(CreateLabelAccessible), true);
    Q_UNUSED(factoryInstalled);
}

void TLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    fitToText();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    fitToText();
    update();
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void TLabel::setGrowToFit(bool growToFit)
{
    m_growToFit = growToFit;
    fitToText();
}

void TLabel::setGeometry(const QRect &box)
{
    m_box = box;
    fitToText();
}

void TLabel::fitToText()
{
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(m_text);
    QRect placed = m_box;
    if (m_autoSize) {
        placed.setSize({textWidth, std::max(m_box.height(), metrics.height())});
        if (m_alignment & Qt::AlignRight)
            placed.moveRight(m_box.right());
    } else if (m_growToFit && textWidth > m_box.width()) {
        placed.setWidth(textWidth);
    }
    QWidget::setGeometry(placed);
}

void TLabel::enterEvent(QEnterEvent *event)
{
    Q_EMIT mouseEnter();
    QWidget::enterEvent(event);
}

void TLabel::leaveEvent(QEvent *event)
{
    Q_EMIT mouseLeave();
    QWidget::leaveEvent(event);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A grown fixed label starts its text at the box's left edge, whatever the justification.
    const Qt::Alignment horizontal = width() > m_box.width() ? Qt::AlignLeft : m_alignment & Qt::AlignHorizontal_Mask;
    painter.drawText(rect(), int(horizontal | Qt::AlignTop) | Qt::TextSingleLine, m_text);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}
