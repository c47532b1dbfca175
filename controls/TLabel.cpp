#include "TLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QTextLayout>

namespace {

// Screen readers hear a label as static text whose name is what it shows.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(TLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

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

TLabel::TLabel(QWidget *parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(CreateLabelAccessible), true);
    Q_UNUSED(factoryInstalled);
}

void TLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_glyphsStale = true;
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

// Shaped once whenever the text or the font changes, and kept as glyph runs
// that a paint only draws: shaping again on every paint was most of what a
// keystroke cost. The toolkit's own layout maps characters to glyphs, which
// every platform's font engine honours; mapping them by hand lost the minus
// sign under the Windows one.
void TLabel::layOutText()
{
    if (m_text.isEmpty()) { // nothing to draw; the layout sets the font before the text
        m_glyphs.clear();
        m_textWidth = 0;
        return;
    }
    QTextLayout layout(m_text, font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    m_glyphs = layout.glyphRuns();
    m_textWidth = line.horizontalAdvance();
}

// Only when needed: a fixed label (such as the corner tag, emptied at start)
// need not load its font before it first shows any text.
void TLabel::ensureGlyphs()
{
    if (!m_glyphsStale)
        return;
    layOutText();
    m_glyphsStale = false;
}

void TLabel::fitToText()
{
    QRect placed = m_box;
    if (m_autoSize || m_growToFit) {
        ensureGlyphs();
        const int textWidth = qRound(m_textWidth);
        if (m_autoSize) {
            placed.setSize({textWidth, std::max(m_box.height(), fontMetrics().height())});
            if (m_alignment & Qt::AlignRight)
                placed.moveRight(m_box.right());
        } else if (textWidth > m_box.width()) {
            placed.setWidth(textWidth);
        }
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
    ensureGlyphs();
    QPainter painter(this);
    if (fillsBackground())
        painter.fillRect(rect(), palette().window());
    // A grown fixed label starts its text at the box's left edge, whatever the justification.
    const bool rightJustified = (m_alignment & Qt::AlignRight) && width() <= m_box.width();
    const QPointF origin(rightJustified ? width() - m_textWidth : 0, 0);
    for (const QGlyphRun &run : std::as_const(m_glyphs))
        painter.drawGlyphRun(origin, run);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_glyphsStale = true;
        fitToText();
    }
    QWidget::changeEvent(event);
}
