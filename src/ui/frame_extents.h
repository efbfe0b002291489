// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <optional>

class QWindow;

// The frame the window manager will put around a window that is not mapped
// yet, in device pixels. On X11 the frame is otherwise known only once the
// manager has framed the window, too late to centre it without a jump; the
// manager is asked through _NET_REQUEST_FRAME_EXTENTS. Empty where there is no
// X11, no manager that answers, or no answer within a short wait.
std::optional<QMargins> requestFrameExtents(QWindow& window);
