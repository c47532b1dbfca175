// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

// A picture decoded when the program was built (DecodedImage.h), drawn at its
// natural size from its top-left corner, straight from the compiled-in pixels.
// Stretched, the whole picture is scaled to fill the control instead.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

public:
    explicit TImage(QWidget *parent = nullptr);

    QString picture() const { return m_picture; }
    void setPicture(const QString &path);

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    QImage m_pixels;
    bool m_stretch = false;
    // Scaled when first drawn stretched at this size: only a window that is not of its designed size is.
    QImage m_stretched;
};
