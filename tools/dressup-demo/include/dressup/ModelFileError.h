#pragma once
// ModelFileError: a model description that cannot be read, or describes no
// consistent model. what() reads "<where>: <problem>", where <where> is the
// JSON pointer of the offending value ("/mappings/0/entries/2/key"),
// "(document)" for the whole document, or "line L, column C" for text that is
// not JSON. Errors about the file itself have no <where>.
#include <stdexcept>
#include <string>

namespace bpu::demo {

class ModelFileError : public std::runtime_error {
public:
    ModelFileError(std::string where, const std::string& problem)
        : std::runtime_error(where.empty() ? problem : where + ": " + problem), where_(std::move(where))
    {
    }

    // Where in the document; "" for a problem with the file itself.
    const std::string& where() const noexcept { return where_; }

private:
    std::string where_;
};

} // namespace bpu::demo
