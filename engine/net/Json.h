#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Bounds for text that comes from outside (server replies, files).
struct JsonLimits {
  size_t maxBytes = 1 << 20;
  int maxDepth = 64;
};

// Parses without exceptions; nothing (and a reason in *error) when the text is too big, nested
// too deep or not JSON.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr, JsonLimits limits = {});
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error = nullptr,
                                                       JsonLimits limits = {});
// Deepest nesting of arrays and objects in the text, stopping once it passes limit.
int JsonNestingDepth(std::string_view text, int limit);

// A read-only view of a node that may be absent: every accessor answers "absent" (nullopt, an
// absent view, 0) instead of throwing when the node is missing or of another type.
template <class J>
class BasicJsonView {
 public:
  BasicJsonView() = default;
  BasicJsonView(const J& node) : node_(&node) {}  // NOLINT(google-explicit-constructor)
  explicit BasicJsonView(const J* node) : node_(node) {}

  bool Present() const { return node_ != nullptr; }
  bool IsNull() const { return node_ && node_->is_null(); }
  bool IsObject() const { return node_ && node_->is_object(); }
  bool IsArray() const { return node_ && node_->is_array(); }
  bool IsString() const { return node_ && node_->is_string(); }
  bool IsNumber() const { return node_ && node_->is_number(); }
  // Elements of an array or members of an object; 0 otherwise.
  size_t Size() const { return node_ && (node_->is_array() || node_->is_object()) ? node_->size() : 0; }
  bool Has(std::string_view key) const { return (*this)[key].Present(); }

  BasicJsonView operator[](std::string_view key) const {
    if (!IsObject()) return {};
    auto it = node_->find(key);
    return it == node_->end() ? BasicJsonView() : BasicJsonView(&*it);
  }
  BasicJsonView operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  BasicJsonView operator[](size_t index) const {
    if (!IsArray() || index >= node_->size()) return {};
    return BasicJsonView(&(*node_)[index]);
  }
  BasicJsonView operator[](int index) const {
    return index < 0 ? BasicJsonView() : (*this)[static_cast<size_t>(index)];
  }

  // Only a JSON string.
  std::optional<std::string> String() const {
    if (!IsString()) return std::nullopt;
    return node_->template get<std::string>();
  }
  // The text form of a string or a number: 200, 200.0 and "200" all read as "200".
  std::optional<std::string> Text() const;
  // Any number format: integers, reals (truncated toward zero when in range) and numeric strings.
  std::optional<long long> Int() const;
  std::optional<double> Double() const;
  std::optional<bool> Bool() const {
    if (!node_ || !node_->is_boolean()) return std::nullopt;
    return node_->template get<bool>();
  }

  std::string StringOr(std::string_view fallback) const { return String().value_or(std::string(fallback)); }
  std::string TextOr(std::string_view fallback) const { return Text().value_or(std::string(fallback)); }
  long long IntOr(long long fallback) const { return Int().value_or(fallback); }
  double DoubleOr(double fallback) const { return Double().value_or(fallback); }
  bool BoolOr(bool fallback) const { return Bool().value_or(fallback); }

  const J* Node() const { return node_; }

 private:
  const J* node_ = nullptr;
};

using JsonView = BasicJsonView<nlohmann::json>;
using OrderedJsonView = BasicJsonView<nlohmann::ordered_json>;

extern template class BasicJsonView<nlohmann::json>;
extern template class BasicJsonView<nlohmann::ordered_json>;

// Compact text of a tree; invalid UTF-8 in strings becomes U+FFFD instead of throwing.
std::string DumpJson(const nlohmann::json& j, int indent = -1);
std::string DumpJson(const nlohmann::ordered_json& j, int indent = -1);

}  // namespace engine
