/*
 * Maps each alert icon to the name of the system symbol image the HUD looks up and tints. The
 * switch has no default and covers all nineteen cases, so a compiler that checks enum switches can
 * warn when a case is added without a name.
 */
#include "zelutils/hud/AlertIcon.h"

namespace zel {

std::string_view symbolName(AlertIcon icon) {
    switch (icon) {
    case AlertIcon::heart:
        return "heart.fill";
    case AlertIcon::doc:
        return "doc.fill";
    case AlertIcon::bookmark:
        return "bookmark.fill";
    case AlertIcon::moon:
        return "moon.fill";
    case AlertIcon::star:
        return "star.fill";
    case AlertIcon::exclamation:
        return "exclamationmark.triangle.fill";
    case AlertIcon::flag:
        return "flag.fill";
    case AlertIcon::message:
        return "envelope.fill";
    case AlertIcon::question:
        return "questionmark.diamond.fill";
    case AlertIcon::bolt:
        return "bolt.fill";
    case AlertIcon::shuffle:
        return "shuffle";
    case AlertIcon::eject:
        return "eject.fill";
    case AlertIcon::card:
        return "creditcard.fill";
    case AlertIcon::rotate:
        return "rotate.right.fill";
    case AlertIcon::like:
        return "hand.thumbsup.fill";
    case AlertIcon::dislike:
        return "hand.thumbsdown.fill";
    case AlertIcon::privacy:
        return "hand.raised.fill";
    case AlertIcon::cart:
        return "cart.fill";
    case AlertIcon::search:
        return "magnifyingglass";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer. The
    // function then returns an empty view instead of running off its end.
    return {};
}

} // namespace zel
