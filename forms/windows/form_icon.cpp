// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_icon.h"

#include "forms/windows/picture_resources.h"
#include "forms/windows/sized_icon_engine.h"

#include <QFile>

#include <array>
#include <utility>
#include <vector>

namespace forms {

QIcon loadIcon(const QString& resource, const QString& cachePrefix) {
    // Title bars, task bars and window switchers ask for 64 pixels at most; the larger sizes are
    // for the desktop's icon theme.
    std::vector<SizedIconEngine::SizedFile> files;
    constexpr std::array sizes{16, 32, 48, 64};
    for (const int size : sizes) {
        const QString sized = sizedResource(resource, size);
        if (QFile::exists(sized))
            files.emplace_back(size, sized);
    }
    if (!files.empty())
        return QIcon(new SizedIconEngine(std::move(files), cachePrefix));
    // The plain file (and its @2x twin) only where no sized ones exist: they hold the same
    // pictures.
    QIcon icon;
    if (QFile::exists(resource))
        icon.addFile(resource);
    return icon;
}

} // namespace forms
