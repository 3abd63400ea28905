#pragma once
// The sample pictures of the Bitmap tests, and reading one as the windows do.
#include "picture/Bitmap.h"
#include "platform/Errors.h"

#include <QList>
#include <QRgb>
#include <gtest/gtest.h>

#include <string>

inline QList<QRgb> greyRamp()
{
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(qRgb(i, 255 - i, i / 2));
    return colours;
}

inline picture::Bitmap portrait()
{
    unsigned char pixels[32 * 32];
    for (int i = 0; i < 32 * 32; ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    picture::Bitmap bitmap;
    bitmap.SetIndexed8(32, 32, greyRamp(), pixels);
    return bitmap;
}

// The message of loading `path` into a portrait; "read" when it loads.
inline std::string messageOfLoad(const std::string &path)
{
    picture::Bitmap bitmap = portrait();
    try {
        bitmap.LoadFromFile(path);
    } catch (const platform::Exception &error) {
        EXPECT_EQ(bitmap.Width(), 32) << "the picture changed on a failed read";
        return error.Message();
    }
    return "read";
}
