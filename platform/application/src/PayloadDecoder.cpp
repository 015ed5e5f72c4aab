#include "PayloadDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace bpu::app {

using Token = VEK::standin::MarshalToken;

namespace {

// Reads the expected sequence of writes one token at a time; the first
// mismatch marks the event malformed and ends the reading.
class PayloadReader {
public:
    PayloadReader(const std::vector<Token>& tokens, RecordedEvent& event) : tokens_(tokens), event_(event) {}

    const Token* take(Token::Kind kind, const char* what)
    {
        if (event_.malformed) return nullptr;
        if (next_ == tokens_.size()) return fail(std::string("stream ends before ") + what);
        const Token& token = tokens_[next_];
        if (token.kind != kind) return fail(std::string("expected ") + what);
        ++next_;
        return &token;
    }

    const Token* takeType(const char* typeName, const char* what)
    {
        const Token* token = take(Token::Kind::TypeCode, what);
        if (token && token->typeName != typeName)
            return fail(std::string(what) + " is of type \"" + token->typeName + "\"");
        return token;
    }

    void finish()
    {
        if (!event_.malformed && next_ != tokens_.size()) fail("writes after the target list");
    }

private:
    const Token* fail(const std::string& why)
    {
        event_.malformed = true;
        event_.malformation = why + " (token " + std::to_string(next_) + " of " + std::to_string(tokens_.size()) + ")";
        return nullptr;
    }

    const std::vector<Token>& tokens_;
    RecordedEvent& event_;
    std::size_t next_ = 0;
};

} // namespace

void decodePayload(const std::vector<Token>& tokens, RecordedEvent& event)
{
    for (const Token& token : tokens) {
        event.tokens.push_back(token.kind);
        if (token.kind == Token::Kind::TypeCode) event.typeCodes.push_back(token.typeName);
    }

    PayloadReader reader(tokens, event);
    if (!reader.takeType(VEK::standin::entityEventDataTypeName, "the payload type code")) return;
    if (const Token* leading = reader.take(Token::Kind::ObjectReference, "the leading list")) {
        event.leadingList = leading->object;
    } else {
        return;
    }
    const Token* length = reader.take(Token::Kind::Length, "the property count");
    if (!length) return;
    event.propertyCount = length->length;
    // Each property consumes tokens, so a wild count ends at the stream's end.
    for (std::uint32_t i = 0; i < event.propertyCount; ++i) {
        if (!reader.takeType(VEK::standin::namedPropertyTypeName, "a property type code")) return;
        const Token* name = reader.take(Token::Kind::String, "a property name");
        if (!name) return;
        const Token* value = reader.take(Token::Kind::Any, "a property value");
        if (!value) return;
        RecordedProperty property{name->text, std::nullopt};
        int number = 0;
        if (value->any >>= number) property.value = number;
        event.properties.push_back(std::move(property));
    }
    const Token* target = reader.take(Token::Kind::ObjectReference, "the target list");
    if (!target) return;
    event.targetListObject = target->object;
    reader.finish();
}

} // namespace bpu::app
