// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace forms {

// A window icon from the sizes of the assets a window shows (":/icon.png" and its "-16.png"
// to "-64.png" siblings), each decoded when first asked for.
// cachePrefix begins the keys under which Qt caches the drawn sizes.
[[nodiscard]] QIcon loadIcon(const QString& resource, const QString& cachePrefix);

} // namespace forms
