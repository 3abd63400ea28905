#include "gui/PictureView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gui {

PictureView::PictureView(QWidget *parent) : QWidget(parent) {}

void PictureView::setPicture(const QImage &image)
{
    m_image = image;
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const qreal deviceWidth = width() * ratio;
    const qreal deviceHeight = height() * ratio;
    // Whole screen pixels per picture pixel; a picture larger than the control is shrunk.
    const qreal fit = std::min(deviceWidth / m_image.width(), deviceHeight / m_image.height());
    const qreal scale = fit >= 1 ? std::floor(fit) : fit;
    const QSizeF drawn(m_image.width() * scale / ratio, m_image.height() * scale / ratio);
    const QRectF target(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Aligning the target to whole device pixels keeps every block the same size.
    const QRectF aligned(std::round(target.x() * ratio) / ratio, std::round(target.y() * ratio) / ratio, target.width(),
                         target.height());
    painter.drawImage(aligned, m_image);
}

} // namespace gui
