#pragma once

#include "zelutils/Export.h"

#include <array>
#include <string_view>

namespace zel {

// Icons the HUD shows as a system symbol image, tinted in the animation colour.
enum class AlertIcon {
    heart,
    doc,
    bookmark,
    moon,
    star,
    exclamation,
    flag,
    message,
    question,
    bolt,
    shuffle,
    eject,
    card,
    rotate,
    like,
    dislike,
    privacy,
    cart,
    search,
};

// Every case, in declaration order.
inline constexpr std::array<AlertIcon, 19> allAlertIcons{
    AlertIcon::heart,       AlertIcon::doc,     AlertIcon::bookmark, AlertIcon::moon,     AlertIcon::star,
    AlertIcon::exclamation, AlertIcon::flag,    AlertIcon::message,  AlertIcon::question, AlertIcon::bolt,
    AlertIcon::shuffle,     AlertIcon::eject,   AlertIcon::card,     AlertIcon::rotate,   AlertIcon::like,
    AlertIcon::dislike,     AlertIcon::privacy, AlertIcon::cart,     AlertIcon::search,
};

// The name of the icon's system symbol image ("heart.fill" for heart).
ZEL_API std::string_view symbolName(AlertIcon icon);

} // namespace zel
