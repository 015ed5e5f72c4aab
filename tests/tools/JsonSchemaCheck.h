#pragma once
// A check of JSON values against a JSON Schema, for the host's --json output.
// It knows the keywords that docs/host-output.schema.json uses (type, const,
// enum, properties, required, additionalProperties false, items, oneOf, local
// $ref, minimum) and the annotations (title, description, $schema, $id,
// $defs); any other keyword in the schema is an error of its own, so that a
// schema grown past the check cannot pass unchecked.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bpu::test {

class JsonSchemaCheck {
public:
    explicit JsonSchemaCheck(nlohmann::json schema);

    // The problems of `value`, each "<JSON pointer>: <what>"; empty when it
    // conforms.
    std::vector<std::string> problems(const nlohmann::json& value) const;

private:
    void check(const nlohmann::json& schema, const nlohmann::json& value, const std::string& path,
               std::vector<std::string>& found) const;
    const nlohmann::json& resolve(const std::string& ref) const;

    nlohmann::json schema_;
};

} // namespace bpu::test
