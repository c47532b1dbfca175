#pragma once

#include <QImage>
#include <QWidget>

// A picture drawn at its natural size from its top-left corner. Only the part
// that the parent shows is decoded, and only when first painted, so a large
// background costs neither start-up time nor memory for what nobody sees.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit TImage(QWidget *parent = nullptr);

    QString picture() const { return m_picture; }
    void setPicture(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect visiblePart() const;

    QString m_picture;
    QImage m_decoded;
    QPoint m_decodedOrigin;
};
