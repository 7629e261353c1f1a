// Placing a window on its screen: fitted into the available area, then centred and kept inside it.
#include "core/placement.h"

#include <algorithm>

namespace Placement {

QSize Fitted(const QRect &available, const QSize &client, const QMargins &frame, const QSize &minimum)
{
    return client.boundedTo(available.size().shrunkBy(frame)).expandedTo(minimum);
}

QPoint Centred(const QRect &screen, const QRect &available, const QSize &client, const QMargins &frame)
{
    const QSize outer = client.grownBy(frame);
    const QPoint centred(screen.x() + screen.width() / 2 - outer.width() / 2,
                         screen.y() + screen.height() / 2 - outer.height() / 2);
    // The upper bound first, so that a window too large for the area ends at its top-left corner.
    const int x = std::max(std::min(centred.x(), available.x() + available.width() - outer.width()), available.x());
    const int y = std::max(std::min(centred.y(), available.y() + available.height() - outer.height()), available.y());
    return {x, y};
}

Placed Place(const QRect &screen, const QRect &available, const QSize &client, const QMargins &frame,
             const QSize &minimum)
{
    const QSize fitted = Fitted(available, client, frame, minimum);
    return {fitted, Centred(screen, available, fitted, frame)};
}

}
