#include "persistence/TrimmedJson.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds the document as the library's own builder does, with a count of
// the levels being skipped below the limit.
class Builder : public Json::json_sax_t {
  public:
    explicit Builder(int maxDepth) : maxDepth_(size_t(maxDepth)) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool key(string_t& name) override {
        if (skipping_ == 0) key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        failed_ = true;
        return false;
    }

    Json Result() { return failed_ ? Json(Json::value_t::discarded) : std::move(root_); }

  private:
    // Where a new value goes: the root, the end of the open list, or the
    // last key of the open object. Only the open path is pointed at, and
    // nothing is added to a container below it while it is open.
    Json* Place(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json&& value) {
        if (skipping_ == 0) Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        if (skipping_ > 0 || open_.size() >= maxDepth_) {
            if (skipping_++ == 0) Place(nullptr);
            return true;
        }
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        if (skipping_ > 0)
            --skipping_;
        else
            open_.pop_back();
        return true;
    }

    size_t maxDepth_;
    Json root_;
    std::vector<Json*> open_;
    std::string key_;
    size_t skipping_ = 0;
    bool failed_ = false;
};

}  // namespace

Json TrimmedJson::Parse(std::string_view text, int maxDepth) {
    Builder builder(maxDepth);
    Json::sax_parse(text, &builder);
    return builder.Result();
}
