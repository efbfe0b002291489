// SPDX-License-Identifier: MIT
// The installed program (VYCH_PROGRAM) started as the launcher starts it, on
// a real X server with a window manager (run under with-x): its window comes
// up titled "Вычислитель", in the window class its launcher names, with its
// icon, at the screen's scale (QT_SCALE_FACTOR, passed on to the program),
// and closing it ends the program with status 0.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>
#include <cmath>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "xdriver.h"

using namespace xdriver;

namespace {

const std::string Title = "Вычислитель";

std::string program() {
    const char* path = std::getenv("VYCH_PROGRAM");
    if (!path || !*path) throw std::runtime_error("VYCH_PROGRAM is not set");
    return path;
}

double scale() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The pictures in _NET_WM_ICON: width, height, then the pixels as ARGB,
// read whole (a 128 px picture alone is 16386 items).
std::vector<QImage> windowIcons(XDisplay& x, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.raw(), window, x.atom("_NET_WM_ICON"), 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return {};
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    std::vector<QImage> found;
    for (unsigned long i = 0; format == 32 && i + 2 <= count;) {
        const int w = int(items[i]), h = int(items[i + 1]);
        if (i + 2 + std::size_t(w) * std::size_t(h) > count) break;
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int px = 0; px < w; ++px)
                image.setPixel(px, y, QRgb(items[i + 2 + std::size_t(y) * w + px]));
        found.push_back(image);
        i += 2 + std::size_t(w) * std::size_t(h);
    }
    XFree(data);
    return found;
}

// The icon the install put in the theme at a size, beside the program.
QImage installedIcon(int size) {
    const QString prefix = QString::fromStdString(program()).section(QLatin1Char('/'), 0, -3);
    const QString path = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/" VYCH_APP_ID ".png").arg(prefix).arg(size);
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(InstalledProgram, ShowsItsWindowAndEndsWhenItIsClosed) {
    XDisplay x;
    Program started({program()});
    const auto window = x.findWindow(Title, 20s, started.pid());
    ASSERT_TRUE(window) << "no window titled " << Title << " from " << program();

    const Rect client = x.clientGeometry(*window);
    EXPECT_EQ(client.width, int(std::lround(337 * scale())));
    EXPECT_EQ(client.height, int(std::lround(197 * scale())));

    XClassHint hint{};
    ASSERT_NE(XGetClassHint(x.raw(), *window, &hint), 0);
    EXPECT_STREQ(hint.res_name, "vychislitel");
    XFree(hint.res_name);
    XFree(hint.res_class);

    // The title bar's 32 px icon in the screen's pixels: at a scale of 1.5
    // or 2 the rendering drawn for 48 or 64 px, not the 32 px one blown up.
    const int physical = int(std::lround(32 * scale()));
    const QImage expected = installedIcon(physical);
    ASSERT_FALSE(expected.isNull()) << "no installed " << physical << " px icon";
    bool shown = false;
    for (const QImage& icon : windowIcons(x, *window))
        if (icon.size() == QSize(physical, physical)) shown = shown || icon == expected;
    EXPECT_TRUE(shown) << "the window's " << physical << " px icon is not the installed one";

    QImage shot;
    EXPECT_TRUE(waitFor([&] { return distinctColours(shot = x.grab(*window)) >= 8; }, 20s))
        << "the window stayed blank";
    if (const auto settled = x.settledFrame(*window)) {
        const auto& [inner, frame] = *settled;
        const Rect outer{inner.x - frame.left, inner.y - frame.top, inner.width + frame.left + frame.right,
                         inner.height + frame.top + frame.bottom};
        shot = x.grabScreen(outer);
    }
    EXPECT_TRUE(shot.save(QStringLiteral(VYCH_SCREENSHOT_DIR "/installed-window-scale-%1.png").arg(scale())));

    x.closeWindow(*window);
    const auto status = started.waitExit(20s);
    ASSERT_TRUE(status) << "the program still runs after its window was closed";
    EXPECT_EQ(*status, 0);
}
