/*
 * Walks a schema and a value side by side and collects the mismatches as lines of text. problems()
 * starts check() at the schema's root with an empty path; check() then calls itself for
 * references, members, array elements and alternatives. Members and elements lengthen the path,
 * and the calls append to a caller's vector, so one mismatch does not end the walk. A schema that
 * asks for something the code does not support ends it with std::invalid_argument, so a faulty
 * schema is not mistaken for a faulty value.
 */
#include "JsonSchemaCheck.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bpu::test {
namespace {

// An unknown type name throws rather than returning false, because false would be reported as a
// problem of the value.
bool hasType(const nlohmann::json& value, const std::string& type)
{
    if (type == "object") return value.is_object();
    if (type == "array") return value.is_array();
    if (type == "string") return value.is_string();
    if (type == "boolean") return value.is_boolean();
    if (type == "null") return value.is_null();
    if (type == "number") return value.is_number();
    if (type == "integer") {
        // A float without a fraction counts as an integer: 2.0 equals its floor and passes, 2.5
        // has the floor 2.0 and does not.
        return value.is_number_integer() ||
               (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>());
    }
    throw std::invalid_argument("unknown type in the schema: " + type);
}

// check() skips these. The definitions under $defs take effect only where a $ref leads to them.
const char* const annotations[] = {"title", "description", "$schema", "$id", "$defs"};

} // namespace

JsonSchemaCheck::JsonSchemaCheck(nlohmann::json schema) : schema_(std::move(schema)) {}

std::vector<std::string> JsonSchemaCheck::problems(const nlohmann::json& value) const
{
    std::vector<std::string> found;
    check(schema_, value, "", found);
    return found;
}

// The result refers into schema_, so it is valid as long as this object is.
const nlohmann::json& JsonSchemaCheck::resolve(const std::string& ref) const
{
    if (ref.rfind("#/", 0) != 0) throw std::invalid_argument("only local references are known: " + ref);
    // Dropping the '#' leaves a JSON pointer: "#/$defs/name" becomes "/$defs/name". at() throws
    // when it leads nowhere.
    return schema_.at(nlohmann::json::json_pointer(ref.substr(1)));
}

// Each keyword is judged on its own, so their order does not matter. minimum, required,
// properties, additionalProperties and items pass a value of another kind; reporting that is left
// to "type".
void JsonSchemaCheck::check(const nlohmann::json& schema, const nlohmann::json& value, const std::string& path,
                            std::vector<std::string>& found) const
{
    const std::string where = path.empty() ? "(line)" : path;
    for (const auto& [keyword, argument] : schema.items()) {
        if (std::find(std::begin(annotations), std::end(annotations), keyword) != std::end(annotations)) continue;
        if (keyword == "$ref") {
            check(resolve(argument.get<std::string>()), value, path, found);
        } else if (keyword == "type") {
            const std::vector<std::string> types = argument.is_array() ? argument.get<std::vector<std::string>>()
                                                                       : std::vector{argument.get<std::string>()};
            if (std::none_of(types.begin(), types.end(),
                             [&](const std::string& type) { return hasType(value, type); })) {
                found.push_back(where + ": expected " + argument.dump() + ", found " + value.dump());
            }
        } else if (keyword == "const") {
            if (value != argument) found.push_back(where + ": expected " + argument.dump() + ", found " + value.dump());
        } else if (keyword == "enum") {
            if (std::find(argument.begin(), argument.end(), value) == argument.end()) {
                found.push_back(where + ": " + value.dump() + " is none of " + argument.dump());
            }
        } else if (keyword == "minimum") {
            if (value.is_number() && value.get<double>() < argument.get<double>()) {
                found.push_back(where + ": " + value.dump() + " is below " + argument.dump());
            }
        } else if (keyword == "required") {
            if (!value.is_object()) continue;
            for (const auto& key : argument) {
                if (!value.contains(key.get<std::string>())) found.push_back(where + ": " + key.dump() + " is missing");
            }
        } else if (keyword == "properties") {
            if (!value.is_object()) continue;
            for (const auto& [key, member] : value.items()) {
                // A member that is not listed is passed over here; only "additionalProperties"
                // objects to it.
                if (argument.contains(key)) check(argument[key], member, path + "/" + key, found);
            }
        } else if (keyword == "additionalProperties") {
            if (argument != false) throw std::invalid_argument("only \"additionalProperties\": false is known");
            if (!value.is_object()) continue;
            // Without "properties" the fallback is an empty object, so each member of the value
            // counts as unknown.
            const nlohmann::json known = schema.value("properties", nlohmann::json::object());
            for (const auto& [key, member] : value.items()) {
                if (!known.contains(key)) found.push_back(where + ": unknown member \"" + key + "\"");
            }
        } else if (keyword == "items") {
            if (!value.is_array()) continue;
            for (std::size_t i = 0; i < value.size(); ++i)
                check(argument, value[i], path + "/" + std::to_string(i), found);
        } else if (keyword == "oneOf") {
            std::size_t matching = 0;
            std::vector<std::string> closest;
            for (const auto& alternative : argument) {
                // Problems of an alternative go to a list of their own, since failing one is no
                // problem as long as exactly one other matches.
                std::vector<std::string> own;
                check(alternative, value, path, own);
                // With 3, 1 and 1 problems the second alternative is kept: a tie does not replace
                // it.
                if (own.empty()) ++matching;
                else if (closest.empty() || own.size() < closest.size()) closest = own;
            }
            if (matching == 1) continue;
            if (matching > 1) {
                found.push_back(where + ": matches " + std::to_string(matching) + " alternatives of oneOf");
            } else {
                found.push_back(where + ": matches no alternative of oneOf; the closest says:");
                found.insert(found.end(), closest.begin(), closest.end());
            }
        } else {
            throw std::invalid_argument("the schema uses a keyword this check does not know: " + keyword);
        }
    }
}

} // namespace bpu::test
