/*
 * Reads single store entries and passes what it finds through Check, which logs and copies a
 * damaged entry the first time something is wrong with it. Date and Parse build on Text, so its
 * length limit and repair apply to them as well.
 */
#include "data/stored_value.h"

#include "engine/core/log.h"

namespace zentrix {
namespace {

constexpr std::size_t kLongestText = 1 << 20;
constexpr int kDeepestNesting = 16;  // copying a JSON value recurses

}  // namespace

bool StoredValue::Check(bool sound, std::string_view otherwise) {
    if (sound || reported_) return sound;
    reported_ = true;
    Store& store = Store::Get();
    const std::string spare = std::string(key_) + "_unreadable";
    const std::string text = store.HasInt(key_) ? std::to_string(store.GetInt(key_)) : store.GetString(key_);
    // An equal spare copy means this damage was reported before, so a later run neither logs nor
    // writes it again.
    if (store.GetString(spare) != text) {
        Log::Warning("Stored value {} is damaged ({}); it is kept as {}", key_, otherwise, spare);
        store.SetString(spare, text);
    }
    return false;
}

void StoredValue::Limit(int& value, int least, int most) {
    if (!Check(value >= least && value <= most, "a number is out of range")) value = std::clamp(value, least, most);
}

// An absent entry gives the fallback without a report. A number out of range also gives the
// fallback and is not clamped as in Limit: 7 with limits 0 and 3 does not become 3.
int StoredValue::Int(int fallback, int least, int most) {
    const Store& store = Store::Get();
    if (!store.Has(key_) || !Check(store.HasInt(key_), "a number is expected")) return fallback;
    const int value = store.GetInt(key_);
    return Check(value >= least && value <= most, "the number is out of range") ? value : fallback;
}

std::string StoredValue::Text() {
    Check(!Store::Get().HasInt(key_), "a text is expected");
    const std::string text = Store::Get().GetString(key_);
    if (!Check(text.size() <= kLongestText, "the text is too long")) return {};
    // A torn byte costs only its character.
    const std::string quoted = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string repaired = Json::parse(quoted).get<std::string>();
    Check(repaired == text, "some bytes are not UTF-8");
    return repaired;
}

std::optional<DateTime> StoredValue::Date() {
    const std::string text = Text();
    const auto date = DateTime::Parse(text);
    Check(date || text.empty(), "a date is expected");
    return date;
}

Json StoredValue::Parse() {
    const std::string text = Text();
    // A blank text counts as absent, so it returns before the parser could have it reported as
    // damage.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
    // Returning false makes the parser drop the value that lies too deep and go on with the rest.
    const auto shallow = [this](int depth, Json::parse_event_t, Json&) {
        return Check(depth <= kDeepestNesting, "it is nested too deeply");
    };
    Json json = Json::parse(text, shallow, /*allow_exceptions=*/false);
    if (!Check(json.is_structured(), "it is not JSON")) return nullptr;
    return json;
}

}  // namespace zentrix
