// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <future>

// A picture drawn at its natural size from its top-left corner. Only the part
// that the parent shows is decoded and kept, so a large background costs
// neither time nor memory for what nobody sees. Decoding starts on a worker
// thread as soon as the picture is set and overlaps the rest of start-up;
// the first paint takes the result. Stretched, the whole picture is scaled
// to fill the control instead.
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
    QRect visiblePart() const;

    QString m_picture;
    bool m_stretch = false;
    std::future<QImage> m_decoding;
    QRect m_decodingPart;
    QImage m_decoded;
    QRect m_decodedPart;
};
