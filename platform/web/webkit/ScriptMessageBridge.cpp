/*
 * Builds the two scripts of the message bridge and reads back what they post. pageScript runs in
 * the page world and turns each messageHandlers post into an event whose detail is the name, a NUL
 * and the body's JSON text. isolatedScript listens in the isolated world, splits that detail, adds
 * the frame facts and forwards a five-item array through the one engine handler. readPost checks
 * the shape of that array and turns it into a Post.
 */
#include "platform/web/webkit/ScriptMessageBridge.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace web::engine::ScriptMessageBridge {

namespace {

// The DOM event both worlds of a frame share. Any frame's script can fire it
// on its own document; that is the same as posting.
constexpr const char* eventName = "platform-web-script-message";

std::string text(JSCValue* value) {
    const foundation::GLibText characters{jsc_value_to_string(value)};
    // A null conversion result becomes the empty string.
    return characters ? characters.get() : "";
}

} // namespace

std::string pageScript(const std::set<std::string>& names) {
    // The sorted names are written as a JSON array, which is also a JavaScript array literal, such
    // as ["ready"], and are spliced in just before forEach. A body that stringify rejects or turns
    // into undefined is sent as empty text after the NUL.
    const std::string nameList = nlohmann::json(std::vector<std::string>(names.begin(), names.end())).dump();
    // The built-ins are taken before the page's own scripts run, so a page
    // that replaces them later still posts.
    return R"js((function () {
  var stringify = JSON.stringify, dispatch = EventTarget.prototype.dispatchEvent, Custom = CustomEvent;
  var target = document, handlers = {};
  )js" + nameList +
           R"js(.forEach(function (name) {
    handlers[name] = Object.freeze({ postMessage: function (body) {
      var json;
      try { json = stringify(body); } catch (error) { json = undefined; }
      dispatch.call(target, new Custom(')js" +
           eventName + R"js(', { detail: name + '\u0000' + (typeof json === 'string' ? json : '') }));
    } });
  });
  Object.defineProperty(window, 'webkit', { value: Object.freeze({ messageHandlers: Object.freeze(handlers) }), configurable: true });
})();)js";
}

// The length is measured on the text after the first NUL. For the name ready with the body
// {"ok":true}, the detail is 17 units long and cut is 5, so length is 17 - 5 - 1 = 11. A limit of
// 10 then forwards an empty body together with the length 11.
std::string isolatedScript(std::size_t maximumLength) {
    return std::string(R"js((function () {
  var forward = window.webkit.messageHandlers.)js") +
           handlerName + R"js(;
  var isMainFrame = window.top === window;
  // A file document's origin is opaque to its script ("null") yet is the
  // file:// origin to the app. Only a main frame qualifies: a sandboxed
  // subframe's file document stays opaque, and a main frame cannot be sandboxed
  // without response headers, which files do not have.
  var origin = isMainFrame && self.origin === 'null' && location.protocol === 'file:' ? 'file://' : self.origin;
  document.addEventListener(')js" +
           eventName + R"js(', function (event) {
    var detail = event.detail;
    if (typeof detail !== 'string') return;
    var cut = detail.indexOf('\u0000');
    if (cut < 0) return;
    var length = detail.length - cut - 1;
    var body = length > )js" +
           std::to_string(maximumLength) + R"js( ? '' : detail.substring(cut + 1);
    forward.postMessage([detail.substring(0, cut), isMainFrame, origin, length, body]);
  }, true);
})();)js";
}

std::optional<Post> readPost(JSCValue* value) {
    if (!value || !jsc_value_is_array(value))
        return std::nullopt;
    // Each handle owns the value at its index, so every field is released on every return path;
    // the handle at index 4 moves into the Post.
    ValueHandle held[5];
    JSCValue* fields[5];
    for (guint index = 0; index < 5; ++index) {
        held[index].reset(jsc_value_object_get_property_at_index(value, index));
        fields[index] = held[index].get();
    }
    // The types must follow the array order: name, main-frame flag, origin, length and body. Any
    // other shape yields none.
    if (!jsc_value_is_string(fields[0]) || !jsc_value_is_boolean(fields[1]) ||
        !jsc_value_is_string(fields[2]) || !jsc_value_is_number(fields[3]) || !jsc_value_is_string(fields[4]))
        return std::nullopt;
    const double length = jsc_value_to_double(fields[3]);
    // NaN, infinite and negative lengths are rejected before the cast to size_t, which cannot
    // represent them.
    if (!std::isfinite(length) || length < 0)
        return std::nullopt;
    return Post{text(fields[0]),
                FrameInfo{static_cast<bool>(jsc_value_to_boolean(fields[1])), text(fields[2])},
                static_cast<std::size_t>(length), std::move(held[4])};
}

} // namespace web::engine::ScriptMessageBridge
