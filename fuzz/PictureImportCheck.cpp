// Any bytes as the picture file chosen for import: reading, the size check, drawing in
// the window's picture control (offscreen, at 100 % and 200 %), the store into a record
// and the export of what was imported. An indexed picture has a colour for every value
// its pixels can hold, the store changes no byte outside the portrait, an accepted
// picture is empty or 32 x 32, and an 8-bit picture exports to a file that reads back
// with the same pixel values.
#include "FuzzChecks.h"
#include "picture/LoadPalette.h"
#include "picture/Portrait.h"
#include "picture/Bitmap.h"
#include "gui/Geometry.h"
#include "gui/PictureView.h"

#include <QApplication>

#include <fstream>
#include <string>

namespace {

using gamedata::Portrait;

bool sameOutsidePortrait(const gamedata::CharacterRecord &a, const gamedata::CharacterRecord &b)
{
    const auto end = static_cast<std::ptrdiff_t>(Portrait.Offset + Portrait.Size);
    return std::equal(a.begin(), a.begin() + Portrait.Offset, b.begin()) &&
           std::equal(a.begin() + end, a.end(), b.begin() + end);
}

bool samePixelValues(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelIndex(x, y) != b.pixelIndex(x, y))
                return false;
    return true;
}

// Whether every value an indexed picture's pixels can hold has a colour.
bool everyValueHasAColour(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
        return image.colorCount() >= 256;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return image.colorCount() >= 2;
    default:
        return true;
    }
}

// Paints the picture as ImageAvatar does, into an image at the given device pixel ratio.
void drawAsTheWindowDoes(const QImage &picture, qreal ratio)
{
    static QApplication *application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_picture_import";
        static char *argv[] = {name, nullptr};
        return QApplication::instance() ? nullptr : new QApplication(argc, argv);
    }();
    (void)application;
    gui::PictureView view;
    const int side = gui::unitsToPixels(128);
    view.resize(side, side);
    view.setPicture(picture);
    QImage canvas(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(0);
    view.render(&canvas);
}

} // namespace

void checkPictureImportInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string folder = scratchFolder("fuzz-picture");
    static const picture::TLogPalette palette = picture::LoadPaletteFromResource("AVATAR");
    {
        std::ofstream out(folder + "in.bmp", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    picture::Bitmap picture;
    try {
        picture.LoadFromFile(folder + "in.bmp");
        picture::CheckPortraitSize(picture, "in.bmp");
    } catch (const platform::Exception &) {
        return; // refused with a message
    }
    require(picture.Empty() || (picture.Width() == 32 && picture.Height() == 32), "a portrait taken is 32 x 32 pixels");
    require(everyValueHasAColour(picture.Image()), "an indexed picture has a colour for every value its pixels hold");
    drawAsTheWindowDoes(picture.Image(), 1);
    drawAsTheWindowDoes(picture.Image(), 2);

    gamedata::CharacterRecord record;
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i * 13 + 7);
    const gamedata::CharacterRecord before = record;
    const picture::PixelRule rule =
        picture::RuleWithoutAsking(picture, palette).value_or(picture::PixelRule::OwnValues);
    picture::StorePortrait(picture, palette, rule, record);
    drawAsTheWindowDoes(picture::StoredLook(picture, palette, rule), 1);
    require(sameOutsidePortrait(record, before), "a portrait taken changes no byte outside the portrait");

    if (picture.Empty() || picture.PixelDepth() != 8 || picture.Image().format() != QImage::Format_Indexed8)
        return;
    picture.SaveToFile(folder + "out.bmp");
    picture::Bitmap again;
    again.LoadFromFile(folder + "out.bmp");
    require(samePixelValues(picture.Image(), again.Image()), "a picture exported and read again keeps its pixel values");
}
