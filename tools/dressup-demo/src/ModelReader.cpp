#include "dressup/ModelReader.h"

#include "DescriptionChecker.h"
#include "DescriptionReader.h"
#include "JsonDocument.h"
#include "JsonNode.h"
#include "ModelAssembler.h"

#include "AvailableMemory.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <filesystem>
#include <optional>
#include <string>

namespace bpu::demo {

namespace {

LoadedModel loadDocument(const detail::JsonDocument& document)
{
    const detail::Description description = detail::readDescription(document.root());

    // The checker keeps the builder's own names free (mappings and entries),
    // so that the builder need not look each one up: probing made a mapping
    // of n entries cost n * n / 2 lookups.
    app::ModelBuilder builder(app::ModelNames::distinctByMaker);
    const std::vector<std::size_t> listingParents = detail::checkDescription(description, builder.model());

    detail::AssembledModel assembled = detail::assembleModel(description, listingParents, builder);
    LoadedModel loaded;
    loaded.services = assembled.services;
    loaded.fault = description.fault;
    loaded.instances = std::move(assembled.instances);
    loaded.otherEntities = std::move(assembled.others);
    loaded.model = builder.build();
    return loaded;
}

std::string gigabytes(double bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GB", bytes / 1e9);
    return text;
}

} // namespace

LoadedModel readModel(std::string_view text)
{
    const detail::JsonDocument document(text);
    return loadDocument(document);
}

void checkReadingFits(std::uint64_t bytes, std::optional<double> available, double bytesPerByte)
{
    const double needed = static_cast<double>(bytes) * bytesPerByte;
    if (!available || needed <= *available) return;
    throw ModelFileError("", "holds " + std::to_string(bytes) + " bytes; reading a description that large may take " +
                                 gigabytes(needed) + " of memory (" + std::to_string(static_cast<int>(bytesPerByte)) +
                                 " times its size), and about " + gigabytes(*available) + " is available");
}

LoadedModel readModelFile(const std::string& path, std::uint64_t sizeLimit, double bytesPerByte)
{
    // A directory opens like a file on some systems and reads as nothing.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) throw ModelFileError("", "is a directory, not a file");
    const auto tooLarge = [sizeLimit] {
        return ModelFileError("", "holds more than " + std::to_string(sizeLimit) +
                                      " bytes, the limit of a model description (--max-model-size raises it)");
    };
    std::string text;
    // A regular file tells its size: refused before it is read when it would
    // not fit, and read into one allocation. A pipe or a device is counted
    // as it arrives.
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error) {
            if (size > sizeLimit) throw tooLarge();
            checkReadingFits(size, availableMemory(), bytesPerByte);
            text.reserve(static_cast<std::size_t>(size));
        }
    }
    // The system's reason goes into the message: a missing file, a folder
    // that may not be entered and a file that may not be read differ.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw ModelFileError("", "cannot open the file: " + std::string(std::strerror(errno)));
    char chunk[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        // The chunk counts before it is kept: a pipe that brings more than
        // the limit is refused, however little it brings past it.
        if (text.size() + got > sizeLimit) throw tooLarge();
        text.append(chunk, got);
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get())) throw ModelFileError("", "cannot read the file: " + std::string(std::strerror(errno)));
    if (!std::filesystem::is_regular_file(status)) checkReadingFits(text.size(), availableMemory(), bytesPerByte);
    // The text is not needed once parsed; it goes before the model is built.
    std::optional<detail::JsonDocument> document;
    document.emplace(text);
    std::string().swap(text);
    return loadDocument(*document);
}

} // namespace bpu::demo
