// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_table.h"

#include <QSize>
#include <QString>

#include <span>
#include <variant>
#include <vector>

namespace forms {

// How the embedded assets name the forms of one picture (":/symbol.png"): the one place
// that the build, the asset generator and the windows take the names from.

// Its twin for screens of two device pixels to the pixel: ":/symbol@2x.png".
[[nodiscard]] QString doubledResource(const QString& resource);

// One size of an icon: ":/icon-16.png" for ":/icon.png".
[[nodiscard]] QString sizedResource(const QString& resource, int size);

// The picture stretched in advance to a box, for a ratio of 1 or 2 (so that a window need not
// decode and scale the whole picture at start): ":/symbol-81x33.bmp",
// ":/symbol-81x33@2x.bmp". Empty for any other ratio.
[[nodiscard]] QString stretchedPictureResource(const QString& resource, const QSize& box,
                                               qreal devicePixelRatio);

// A picture as a window's rows stretch it.
struct StretchedPicture {
    QString resource;
    QSize box; // device-independent pixels
    friend bool operator==(const StretchedPicture&, const StretchedPicture&) = default;
};
// Adds the row's picture and box size, unless it is there already.
void addStretchedPicture(const PictureRow& row, std::vector<StretchedPicture>& found);

namespace detail {

template <ControlKeys Key>
void collectPictures(std::span<const FormElement<Key>> rows, std::vector<StretchedPicture>& found) {
    for (const FormElement<Key>& element : rows) {
        if (const auto* row = std::get_if<PictureRow>(&element.row()))
            addStretchedPicture(*row, found);
        collectPictures(element.rows(), found);
    }
}

} // namespace detail

// Each picture and box size of a window's rows, frames' rows included, once, in row order.
template <ControlKeys Key>
[[nodiscard]] std::vector<StretchedPicture> stretchedPictures(const FormTable<Key>& table) {
    std::vector<StretchedPicture> found;
    detail::collectPictures(table.rows, found);
    return found;
}

} // namespace forms
