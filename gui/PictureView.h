#pragma once
// Shows a picture stretched over the control, crisply: each picture pixel becomes an
// even block of screen pixels (the largest whole number that fits), centred.
#include <QImage>
#include <QWidget>

namespace gui {

class PictureView : public QWidget {
public:
    explicit PictureView(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    const QImage &picture() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace gui
