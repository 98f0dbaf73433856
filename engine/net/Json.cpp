/*
 * Turns JSON text into trees under size and depth limits, reads scalars from nodes leniently, and
 * writes trees back as text. Both parse functions share one template that checks the limits before
 * building anything. The view's Int and Double share NumberOf, so numbers and numeric strings are
 * converted alike; absent or unsuitable nodes give nullopt.
 */
#include "engine/net/Json.h"

#include <cmath>
#include <limits>

#include "engine/base/Text.h"

namespace engine {

// Counts brackets in one pass without checking that they match: "[[1],{}]" gives 2. Brackets
// inside strings are skipped, and a backslash shields the next character, so an escaped quote does
// not end the string.
int JsonNestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) {
        deepest = depth;
        if (deepest > limit) return deepest;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

namespace {
template <class J>
std::optional<J> Parse(std::string_view text, std::string* error, JsonLimits limits) {
  auto fail = [&](std::string why) -> std::optional<J> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (text.size() > limits.maxBytes)
    return fail("JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                std::to_string(limits.maxBytes));
  if (JsonNestingDepth(text, limits.maxDepth) > limits.maxDepth)
    return fail("JSON nested deeper than " + std::to_string(limits.maxDepth));
  // The last argument turns exceptions off, so bad text yields a discarded value. The literal null
  // is valid and comes back as a null node, not as nullopt.
  J j = J::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return fail(text.empty() ? "empty text is not JSON" : "not JSON");
  if (error) error->clear();
  return j;
}

template <class J>
std::optional<double> NumberOf(const J* n) {
  if (!n) return std::nullopt;
  if (n->is_number_integer() && !n->is_number_unsigned()) return static_cast<double>(n->template get<long long>());
  if (n->is_number_unsigned()) return static_cast<double>(n->template get<unsigned long long>());
  if (n->is_number_float()) return n->template get<double>();
  if (n->is_string()) return ParseDouble(n->template get_ref<const std::string&>());
  return std::nullopt;
}
}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error, JsonLimits limits) {
  return Parse<nlohmann::json>(text, error, limits);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error, JsonLimits limits) {
  return Parse<nlohmann::ordered_json>(text, error, limits);
}

template <class J>
std::optional<std::string> BasicJsonView<J>::Text() const {
  if (!node_) return std::nullopt;
  if (node_->is_string()) return node_->template get<std::string>();
  // Unsigned goes first because is_number_integer is true for it too, and reading a value above
  // the signed maximum as long long would change it.
  if (node_->is_number_unsigned()) return std::to_string(node_->template get<unsigned long long>());
  if (node_->is_number_integer()) return std::to_string(node_->template get<long long>());
  if (node_->is_number_float()) {
    double d = node_->template get<double>();
    // Below 9.0e15, just under 2^53, whole doubles are exact, so 200.0 prints as "200"; 0.5 goes
    // to dump.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
      return std::to_string(static_cast<long long>(d));
    return node_->dump();
  }
  return std::nullopt;
}

template <class J>
std::optional<long long> BasicJsonView<J>::Int() const {
  if (!node_) return std::nullopt;
  if (node_->is_number_unsigned()) {
    auto u = node_->template get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(u);
  }
  if (node_->is_number_integer()) return node_->template get<long long>();
  // A string that ParseInt turns down gets a second try as a double below.
  if (node_->is_string()) {
    if (auto i = ParseInt(node_->template get_ref<const std::string&>())) return i;
  }
  auto d = NumberOf(node_);
  // Doubles beyond +-2^63 do not fit.
  if (!d || !std::isfinite(*d) || std::fabs(*d) >= 9.2e18) return std::nullopt;
  // The bound above lies just under 2^63, so this cast always fits; -2.9 becomes -2.
  return static_cast<long long>(std::trunc(*d));
}

template <class J>
std::optional<double> BasicJsonView<J>::Double() const {
  auto d = NumberOf(node_);
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

// The member templates are defined here, not in the header, so a view over another tree type would
// not link without its own line.
template class BasicJsonView<nlohmann::json>;
template class BasicJsonView<nlohmann::ordered_json>;

std::string DumpJson(const nlohmann::json& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}
std::string DumpJson(const nlohmann::ordered_json& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
