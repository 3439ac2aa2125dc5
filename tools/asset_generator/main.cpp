// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of ellittico and writes it into the directory given on the command line
// (ui/assets/ of the source tree), and the Windows installer's into the second one if given
// (packaging/windows/wizard/). Run by hand after changing a drawing; the build only embeds the
// committed files.

#include "forms/windows/picture_loading.h"
#include "forms/windows/picture_resources.h"
#include "tools/asset_generator/coil_chart_picture.h"
#include "tools/asset_generator/installer_pictures.h"
#include "tools/asset_generator/picture_files.h"
#include "tools/asset_generator/symbol_pictures.h"
#include "tools/asset_generator/window_icons.h"

#include "ui/main_window_table.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <array>
#include <functional>
#include <map>
#include <utility>

namespace {

using namespace asset_generator;

struct SymbolAsset {
    const char* name;
    std::function<QImage(int)> draw;
};

struct IconAsset {
    const char* name;
    WindowIcon icon;
};

class AssetWriter {
public:
    explicit AssetWriter(QString directory) : m_directory(std::move(directory)) {}

    void write(const QString& fileName, const QByteArray& bytes) {
        const QString path = QDir(m_directory).filePath(fileName);
        // No file is ever empty: empty bytes are a picture that could not be encoded.
        if (bytes.isEmpty()) {
            QTextStream(stderr) << "cannot encode " << path << '\n';
            m_failed = true;
        } else if (writeFileIfChanged(path, bytes)) {
            QTextStream(stdout) << path << '\n';
        } else {
            QTextStream(stderr) << "cannot write " << path << '\n';
            m_failed = true;
        }
    }

    void fail(const QString& why) {
        QTextStream(stderr) << why << '\n';
        m_failed = true;
    }

    [[nodiscard]] bool failed() const { return m_failed; }

private:
    QString m_directory;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv) {
    // Text needs the font machinery of a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        QTextStream(stderr) << "usage: " << arguments.value(0)
                            << " OUTPUT-DIRECTORY [INSTALLER-DIRECTORY]\n";
        return 2;
    }
    AssetWriter out(arguments[1]);

    const std::array<SymbolAsset, 3> symbols{{
        {"coil_symbol", coilSymbol},
        {"capacitor_symbol_horizontal", capacitorSymbolHorizontal},
        {"capacitor_symbol_vertical", capacitorSymbolVertical},
    }};
    // Each symbol's 1x and 2x files as encoded, by the resource name the windows' tables use.
    std::map<QString, std::array<QByteArray, 2>> encoded;
    for (const SymbolAsset& symbol : symbols) {
        const QString name = QString::fromLatin1(symbol.name);
        const std::array<QByteArray, 2> files{pngBytes(symbol.draw(1)), pngBytes(symbol.draw(2))};
        out.write(name + QStringLiteral(".png"), files[0]);
        out.write(name + QStringLiteral("@2x.png"), files[1]);
        encoded[QStringLiteral(":/") + name + QStringLiteral(".png")] = files;
    }
    // The main window's symbols stretched in advance to their boxes, at 1 and 2 device pixels to
    // the pixel, from the files just encoded: what the window would stretch itself.
    for (const forms::StretchedPicture& picture : forms::stretchedPictures(ui::form1::table)) {
        const auto files = encoded.find(picture.resource);
        if (files == encoded.end()) {
            out.fail(QStringLiteral("no symbol drawn for ") + picture.resource);
            continue;
        }
        for (const int ratio : {1, 2}) {
            QImage decoded = QImage::fromData(files->second[ratio - 1], "png");
            decoded.setDevicePixelRatio(ratio);
            const QImage stretched = forms::stretchPicture(decoded, picture.box, ratio).toImage();
            const QString target =
                forms::stretchedPictureResource(picture.resource, picture.box, ratio);
            out.write(target.mid(2), rgbBmpBytes(stretched));
        }
    }

    // The window icons in 16 colours at the sizes a Windows icon file holds; above them the
    // theme sizes are antialiased in full colour.
    const std::array<IconAsset, 2> icons{{
        {"main_window_icon", WindowIcon::Main},
        {"coil_window_icon", WindowIcon::CoilChart},
    }};
    for (const IconAsset& icon : icons) {
        const QString name = QString::fromLatin1(icon.name);
        const auto drawn = [&](int size) { return windowIcon(icon.icon, size, size <= 32); };
        out.write(name + QStringLiteral(".ico"), icoBytes({drawn(32), drawn(16)}));
        out.write(name + QStringLiteral(".png"), pngBytes(drawn(32)));
        out.write(name + QStringLiteral("@2x.png"), pngBytes(drawn(64)));
        for (const int size : {16, 32, 48, 64, 128, 256})
            out.write(name + QStringLiteral("-%1.png").arg(size), pngBytes(drawn(size)));
    }
    // The program file's icon on Windows: the window's own pictures at the sizes it shows them, and
    // antialiased ones where Explorer and the Start menu take a large icon; every size in 32-bit
    // colour with alpha, so that no size is left to the shell's 16-colour rendering.
    out.write(QStringLiteral("program_icon.ico"),
              icoBytes({{windowIcon(WindowIcon::Main, 16, true), true},
                        {windowIcon(WindowIcon::Main, 32, true), true},
                        {windowIcon(WindowIcon::Main, 48, false), true},
                        {windowIcon(WindowIcon::Main, 256, false), true}}));
    // The macOS bundle's icon: icp4 to ic08 are 16 to 256 pixels, ic11 to ic13 the 2x of 16, 32
    // and 128.
    out.write(QStringLiteral("main_window_icon.icns"),
              icnsBytes({{"icp4", windowIcon(WindowIcon::Main, 16, false)},
                         {"icp5", windowIcon(WindowIcon::Main, 32, false)},
                         {"icp6", windowIcon(WindowIcon::Main, 64, false)},
                         {"ic07", windowIcon(WindowIcon::Main, 128, false)},
                         {"ic08", windowIcon(WindowIcon::Main, 256, false)},
                         {"ic11", windowIcon(WindowIcon::Main, 32, false)},
                         {"ic12", windowIcon(WindowIcon::Main, 64, false)},
                         {"ic13", windowIcon(WindowIcon::Main, 256, false)}}));

    out.write(QStringLiteral("coil_chart.bmp"), greyBmpBytes(coilChart(1)));
    out.write(QStringLiteral("coil_chart@2x.bmp"), greyBmpBytes(coilChart(2)));

    // The installer's wizard, a system-aware program, takes the set drawn for the display's scale.
    bool failed = out.failed();
    if (arguments.size() == 3) {
        AssetWriter wizard(arguments[2]);
        for (const double scale : {1.0, 1.5, 2.0}) {
            const QImage side = wizardSidePanel(scale);
            const QImage header = wizardHeader(scale);
            wizard.write(
                QStringLiteral("side_panel-%1x%2.bmp").arg(side.width()).arg(side.height()),
                rgbBmpBytes(side));
            wizard.write(
                QStringLiteral("header-%1x%2.bmp").arg(header.width()).arg(header.height()),
                rgbBmpBytes(header));
        }
        failed = failed || wizard.failed();
    }
    return failed ? 1 : 0;
}
