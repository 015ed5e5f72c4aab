#include "dressup/ModelReader.h"

#include "DescriptionChecker.h"
#include "DescriptionReader.h"
#include "JsonNode.h"
#include "ModelAssembler.h"

#include <filesystem>
#include <fstream>
#include <string>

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
    loaded.fault = description.fault;
    for (const detail::InstanceDescription& instance : description.instances)
        loaded.instanceNames.push_back(instance.name);
    for (const detail::OtherEntityDescription& other : description.others)
        loaded.otherEntityNames.push_back(other.name);
    loaded.model = builder.build();
    return loaded;
}

LoadedModel readModelFile(const std::string& path, std::uint64_t sizeLimit)
{
    // A directory opens like a file on some systems and reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw ModelFileError("", "is a directory, not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ModelFileError("", "cannot open the file");
    std::string text;
    char chunk[1 << 16];
    while (file) {
        file.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(file.gcount());
        if (text.size() + got > sizeLimit) {
            throw ModelFileError("", "holds more than " + std::to_string(sizeLimit) +
                                         " bytes, the limit of a model description (--max-model-size raises it)");
        }
        text.append(chunk, got);
    }
    if (file.bad()) throw ModelFileError("", "cannot read the file");
    return readModel(text);
}

} // namespace bpu::demo
