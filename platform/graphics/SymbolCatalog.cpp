/*
 * Maps symbol names to SVG documents and draws them as template images. A fixed table holds, for
 * each name, either the body of an inline 16 x 16 drawing or the name of a theme icon. svgDocument
 * finds the entry with the name. It wraps an inline body in an svg root after putting the shared
 * stroke attributes in place of each STROKE marker, or it reads a theme icon from the Adwaita
 * scalable folders of the data directories. render draws that document through Image::fromSVGData
 * at the configuration's point size and scale, then tints it black as a template. Unknown names,
 * theme icons that are not installed and failed drawings all give no image.
 */
#include "platform/graphics/SymbolCatalog.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace graphics::SymbolCatalog {

namespace {

// One table entry: the name callers look it up by and what to draw for it, read one of two ways as
// fromTheme says.
struct Symbol {
    std::string_view name;
    // Either the body of our own 16 x 16 drawing or the name of an Adwaita icon.
    std::string_view drawing;
    // True: drawing is an icon name that themeIcon resolves. False: drawing is SVG markup placed
    // inside the svg root.
    bool fromTheme = false;
};

// Attributes shared by the outline drawings; they replace the STROKE marker in each body, which
// sits where an element's attributes go, so that path becomes an unfilled black outline with round
// caps and joins.
constexpr std::string_view stroke =
    R"svg(fill="none" stroke="black" stroke-width="1.8" stroke-linecap="round" )svg"
    R"svg(stroke-linejoin="round")svg";

// Symbols named the way the callers ask for them; filled variants are solid
// shapes, the others outlines.
const std::array symbols = {
    Symbol{"checkmark", R"svg(<path d="M2.5 8.5 L6.2 12.2 L13.5 3.8" STROKE/>)svg"},
    Symbol{"xmark", R"svg(<path d="M3.5 3.5 L12.5 12.5 M12.5 3.5 L3.5 12.5" STROKE/>)svg"},
    Symbol{"multiply", R"svg(<path d="M4 4 L12 12 M12 4 L4 12" STROKE/>)svg"},
    Symbol{"plus", R"svg(<path d="M8 2.5 V13.5 M2.5 8 H13.5" STROKE/>)svg"},
    Symbol{"minus", R"svg(<path d="M2.5 8 H13.5" STROKE/>)svg"},
    Symbol{"chevron.left", R"svg(<path d="M10.5 2.5 L5 8 L10.5 13.5" STROKE/>)svg"},
    Symbol{"chevron.right", R"svg(<path d="M5.5 2.5 L11 8 L5.5 13.5" STROKE/>)svg"},
    Symbol{"chevron.up", R"svg(<path d="M2.5 10.5 L8 5 L13.5 10.5" STROKE/>)svg"},
    Symbol{"chevron.down", R"svg(<path d="M2.5 5.5 L8 11 L13.5 5.5" STROKE/>)svg"},
    Symbol{
        "info.circle",
        R"svg(<circle cx="8" cy="8" r="6.8" fill="none" stroke="black" stroke-width="1.3"/>)svg"
        R"svg(<rect x="7.25" y="6.8" width="1.5" height="5" rx="0.6"/><circle cx="8" cy="4.6" r="1"/>)svg"},
    Symbol{
        "exclamationmark.circle",
        R"svg(<circle cx="8" cy="8" r="6.8" fill="none" stroke="black" stroke-width="1.3"/>)svg"
        R"svg(<rect x="7.25" y="3.8" width="1.5" height="5.4" rx="0.6"/><circle cx="8" cy="11.5" r="1"/>)svg"},
    Symbol{"exclamationmark.triangle",
           R"svg(<path d="M8 1.8 L14.8 13.8 H1.2 Z" fill="none" stroke="black" stroke-width="1.3" )svg"
           R"svg(stroke-linejoin="round"/><rect x="7.3" y="5.6" width="1.4" height="4.6" rx="0.6"/>)svg"
           R"svg(<circle cx="8" cy="11.9" r="0.9"/>)svg"},
    Symbol{"exclamationmark.triangle.fill", "dialog-warning-symbolic", true},
    Symbol{"heart.fill", R"svg(<path d="M8 14.2 C5 11.8 1 9 1 5.6 C1 3.4 2.7 2 4.5 2 C6 2 7.2 2.9 8 4.1 )svg"
                         R"svg(C8.8 2.9 10 2 11.5 2 C13.3 2 15 3.4 15 5.6 C15 9 11 11.8 8 14.2 Z"/>)svg"},
    Symbol{"doc.fill", R"svg(<path d="M3 1 H9.2 V5.3 H13.5 V15 H3 Z M10.4 1 L13.5 4.1 H10.4 Z"/>)svg"},
    Symbol{"bookmark.fill", R"svg(<path d="M3.8 1 H12.2 V15 L8 11.3 L3.8 15 Z"/>)svg"},
    Symbol{"moon.fill", R"svg(<path d="M10.2 1.2 A7 7 0 1 0 14.8 11.2 A5.8 5.8 0 0 1 10.2 1.2 Z"/>)svg"},
    Symbol{"star.fill", R"svg(<path d="M8 0.8 L10.1 5.6 L15.3 6.1 L11.4 9.6 L12.5 14.7 L8 12.1 L3.5 14.7 )svg"
                        R"svg(L4.6 9.6 L0.7 6.1 L5.9 5.6 Z"/>)svg"},
    Symbol{"flag.fill", R"svg(<rect x="2.5" y="1" width="1.6" height="14" rx="0.6"/>)svg"
                        R"svg(<path d="M4.1 1.8 H13.8 L11.6 5.6 L13.8 9.4 H4.1 Z"/>)svg"},
    Symbol{"envelope.fill",
           R"svg(<mask id="flap"><rect width="16" height="16" fill="white"/>)svg"
           R"svg(<path d="M1.5 4.2 L8 9.2 L14.5 4.2" fill="none" stroke="black" stroke-width="1.2"/>)svg"
           R"svg(</mask><rect x="1" y="3" width="14" height="10" rx="1.6" mask="url(#flap)"/>)svg"},
    Symbol{
        "questionmark.diamond.fill",
        R"svg(<mask id="mark"><rect width="16" height="16" fill="white"/>)svg"
        R"svg(<path d="M6.3 6.3 A1.8 1.8 0 1 1 8.8 7.9 C8.2 8.2 8 8.6 8 9.3" fill="none" stroke="black" )svg"
        R"svg(stroke-width="1.5" stroke-linecap="round"/><circle cx="8" cy="11.4" r="0.95" fill="black"/>)svg"
        R"svg(</mask><path d="M8 0.6 L15.4 8 L8 15.4 L0.6 8 Z" stroke="black" stroke-width="0.8" )svg"
        R"svg(stroke-linejoin="round" mask="url(#mark)"/>)svg"},
    Symbol{"bolt.fill", R"svg(<path d="M9.6 0.6 L2.6 9.2 H7.1 L6.2 15.4 L13.4 6.6 H8.9 Z"/>)svg"},
    Symbol{"shuffle", "media-playlist-shuffle-symbolic", true},
    Symbol{"eject.fill", "media-eject-symbolic", true},
    Symbol{"creditcard.fill",
           R"svg(<path fill-rule="evenodd" d="M2.5 2.5 H13.5 A1.5 1.5 0 0 1 15 4 V12 )svg"
           R"svg(A1.5 1.5 0 0 1 13.5 13.5 H2.5 A1.5 1.5 0 0 1 1 12 V4 A1.5 1.5 0 0 1 2.5 2.5 Z )svg"
           R"svg(M1 5.2 V6.9 H15 V5.2 Z M3 10 V11.3 H7 V10 Z"/>)svg"},
    Symbol{"rotate.right.fill", "object-rotate-right-symbolic", true},
    Symbol{"hand.thumbsup.fill",
           R"svg(<rect x="1" y="7" width="3" height="8" rx="0.8"/>)svg"
           R"svg(<path d="M5 7.4 L7.9 2 C8.7 0.6 10.6 1.2 10.3 2.9 L9.8 6 H13.8 )svg"
           R"svg(C14.9 6 15.6 7 15.3 8 L14 13.8 C13.8 14.5 13.2 15 12.5 15 H5 Z"/>)svg"},
    Symbol{"hand.thumbsdown.fill",
           R"svg(<g transform="matrix(1 0 0 -1 0 16)"><rect x="1" y="7" width="3" )svg"
           R"svg(height="8" rx="0.8"/><path d="M5 7.4 L7.9 2 C8.7 0.6 10.6 1.2 10.3 2.9 )svg"
           R"svg(L9.8 6 H13.8 C14.9 6 15.6 7 15.3 8 L14 13.8 C13.8 14.5 13.2 15 12.5 15 H5 Z"/>)svg"
           R"svg(</g>)svg"},
    Symbol{
        "hand.raised.fill",
        R"svg(<rect x="3.6" y="3" width="2" height="8" rx="1"/>)svg"
        R"svg(<rect x="6" y="1" width="2" height="9" rx="1"/>)svg"
        R"svg(<rect x="8.4" y="1.6" width="2" height="8.4" rx="1"/>)svg"
        R"svg(<rect x="10.8" y="3.2" width="2" height="7.8" rx="1"/>)svg"
        R"svg(<path d="M3.6 8 H12.8 V11.5 C12.8 13.6 11.2 15.2 9.1 15.2 H7.6 C6.3 15.2 5.3 14.6 4.6 13.6 )svg"
        R"svg(L1.4 9.2 C0.8 8.4 1.8 7.2 2.7 7.9 L3.6 8.7 Z"/>)svg"},
    Symbol{
        "cart.fill",
        R"svg(<path d="M0.8 2.2 H2.9 L5 11 H13" )svg"
        R"svg(fill="none" stroke="black" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>)svg"
        R"svg(<path d="M3.6 4 H15.2 L13.6 9.4 H4.9 Z"/><circle cx="5.8" cy="13.6" r="1.3"/>)svg"
        R"svg(<circle cx="12.2" cy="13.6" r="1.3"/>)svg"},
    Symbol{"magnifyingglass", "system-search-symbolic", true},
};

// Searches on from just past the inserted text, so a replacement that itself contained `from`
// would not be scanned again; a body with one STROKE marker gets exactly one copy of the
// attributes.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The icon in the Adwaita theme's scalable folders of the data directories.
std::optional<std::string> themeIcon(std::string_view icon) {
    const char* configured = std::getenv("XDG_DATA_DIRS");
    // An unset or empty variable falls back to /usr/local/share then /usr/share.
    std::string dataDirs = configured && *configured ? configured : "/usr/local/share:/usr/share";
    std::istringstream dirs(dataDirs);
    std::string dir;
    // Directories are tried in the order listed, and the first one holding the icon wins.
    while (std::getline(dirs, dir, ':')) {
        std::filesystem::path scalable = std::filesystem::path(dir) / "icons" / "Adwaita" / "scalable";
        std::error_code error;
        // The error_code form keeps a missing or unreadable scalable folder from throwing: the
        // iterator is then the end one and that data directory is skipped. Each entry inside is
        // tried for the icon file, in whatever order the directory lists them.
        for (const auto& context : std::filesystem::directory_iterator(scalable, error)) {
            // Opening the file is the existence test; a failed open moves on to the next entry.
            std::ifstream file(context.path() / (std::string(icon) + ".svg"), std::ios::binary);
            if (file)
                return std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    // No data directory has the icon, so the caller gets no document, just as for an unknown name.
    return std::nullopt;
}

} // namespace

// A linear scan with exact comparison, so a name that differs only in case is unknown.
std::optional<std::string> svgDocument(std::string_view name) {
    for (const Symbol& symbol : symbols) {
        if (symbol.name != name)
            continue;
        // A theme icon is returned as the installed file's own text, with its own size and view
        // box, not wrapped in the 16 x 16 root.
        if (symbol.fromTheme)
            return themeIcon(symbol.drawing);
        // An inline body goes inside a root whose view box is the 16 x 16 unit space the table's
        // drawings are written in.
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)svg" +
               replaceAll(std::string(symbol.drawing), "STROKE", stroke) + "</svg>";
    }
    return std::nullopt;
}

std::optional<Image> render(std::string_view name, const SymbolConfiguration& configuration) {
    std::optional<std::string> document = svgDocument(name);
    if (!document)
        return std::nullopt;
    // Width and height are both the point size, so a 20-point configuration fits the 16-unit
    // drawing into 20 x 20 points, at the configuration's scale.
    auto drawn = Image::fromSVGData(*document, Size{configuration.pointSize, configuration.pointSize},
                                    configuration.scale);
    // A document that fails to parse or draw gives no image; its error message is dropped.
    if (!drawn)
        return std::nullopt;
    // Theme icons come in their own grey; symbols are black templates.
    return drawn->withTintColor(Color::black(), RenderingMode::alwaysTemplate);
}

} // namespace graphics::SymbolCatalog
