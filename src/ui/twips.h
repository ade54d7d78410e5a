#pragma once

#include <QRect>

/// A rectangle in twips, 15 to the pixel. Twips are the truth; pixels are derived from them and never read back.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

constexpr int twipsPerPixel = 15;
constexpr int lineHeight = 195; ///< Of a text box or a label.
constexpr int rowPitch = 240;

constexpr int toPixels(int twips)
{
    return qRound(static_cast<double>(twips) / twipsPerPixel);
}

constexpr QRect toPixels(const Place& place)
{
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}
