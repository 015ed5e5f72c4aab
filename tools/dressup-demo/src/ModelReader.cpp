#include "dressup/ModelReader.h"

#include "DescriptionChecker.h"
#include "DescriptionReader.h"
#include "JsonNode.h"
#include "ModelAssembler.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bpu::demo {

using detail::JsonNode;

LoadedModel readModel(std::string_view text)
{
    const detail::Json document = detail::parseDocument(text);
    const JsonNode root(document, "");
    const detail::Description description = detail::readDescription(root);

    app::ModelBuilder builder;
    const std::vector<std::size_t> listingParents = detail::checkDescription(description, builder.model());

    LoadedModel loaded;
    loaded.services = detail::assembleModel(description, listingParents, builder);
    loaded.model = builder.build();
    return loaded;
}

LoadedModel readModelFile(const std::string& path)
{
    // A directory opens like a file on some systems and reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw ModelFileError("", "is a directory, not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ModelFileError("", "cannot open the file");
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw ModelFileError("", "cannot read the file");
    return readModel(text.str());
}

} // namespace bpu::demo
