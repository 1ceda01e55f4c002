/*
 * Turns markup into styled runs in three passes: Tokenize cuts out literals and recognised tags,
 * MatchTags marks the tags that have a partner, and ParseRichText lets matched tags change the
 * style while the other tokens become text. Tokens only view the caller's markup, whereas runs own
 * copies of their text. StripRichText joins the texts of the same parse, so both agree on what
 * counts as a tag.
 */
#include "platform/ui/rich_text.h"

#include <charconv>

namespace kelvaro::ui {
namespace {

enum class TokenKind { Literal, OpenBold, CloseBold, OpenColor, CloseColor };

struct Token {
    TokenKind kind = TokenKind::Literal;
    // Keeps a tag's exact spelling, brackets included, so an unmatched one can be put back into
    // the text unchanged.
    std::string_view source;
    Color color;
    bool matched = false;

    Token(TokenKind tokenKind, std::string_view text, Color tagColor = {})
        : kind(tokenKind), source(text), color(tagColor) {}
};

// Needs at least two characters: it reads two from the data pointer without checking the size.
std::optional<std::uint8_t> HexByte(std::string_view two) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
    // Parsing stops at the first character that is no hex digit, so "1G" yields 1 but ends early
    // and is refused.
    if (error != std::errc() || end != two.data() + 2) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Seven characters give i from 0 to 2, nine give 0 to 3, which also fills alpha.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const auto byte = HexByte(text.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The tag spelled by `tag` (the text between '<' and '>'), or a literal.
Token ReadTag(std::string_view tag, std::string_view source) {
    constexpr std::string_view colorPrefix = "color=";
    if (tag == "b") return {TokenKind::OpenBold, source};
    if (tag == "/b") return {TokenKind::CloseBold, source};
    if (tag == "/color") return {TokenKind::CloseColor, source};
    if (tag.starts_with(colorPrefix)) {
        if (auto color = ParseHexColor(tag.substr(colorPrefix.size()))) {
            return {TokenKind::OpenColor, source, *color};
        }
    }
    return {TokenKind::Literal, source};
}

std::vector<Token> Tokenize(std::string_view markup) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    size_t at = 0;
    auto flushLiteral = [&](size_t end) {
        // Adjacent tags leave no empty literal between them, and empty markup gives no tokens and
        // so no runs.
        if (end > literalStart)
            tokens.emplace_back(TokenKind::Literal, markup.substr(literalStart, end - literalStart));
    };
    while ((at = markup.find('<', at)) != std::string_view::npos) {
        const size_t close = markup.find('>', at);
        if (close == std::string_view::npos) break;
        const size_t nextOpen = markup.find('<', at + 1);
        // When no further '<' exists, nextOpen is npos, the largest size_t, and the test fails as
        // it should.
        if (nextOpen < close) {  // "<<b>": the first '<' is plain text
            at = nextOpen;
            continue;
        }
        Token token = ReadTag(markup.substr(at + 1, close - at - 1), markup.substr(at, close - at + 1));
        // An unrecognised tag leaves literalStart where it was, so its characters become part of
        // the surrounding literal.
        if (token.kind != TokenKind::Literal) {
            flushLiteral(at);
            tokens.push_back(token);
            literalStart = close + 1;
        }
        at = close + 1;
    }
    flushLiteral(markup.size());
    return tokens;
}

TokenKind OpeningOf(TokenKind closing) {
    return closing == TokenKind::CloseBold ? TokenKind::OpenBold : TokenKind::OpenColor;
}

// Pairs each closing tag with the innermost open tag, when that is its kind; the rest stay unmatched.
void MatchTags(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const TokenKind kind = tokens[i].kind;
        if (kind == TokenKind::OpenBold || kind == TokenKind::OpenColor) {
            open.push_back(i);
        } else if (kind == TokenKind::CloseBold || kind == TokenKind::CloseColor) {
            // Only the innermost open tag is considered. With bold opened, then colour, then bold
            // closed, then colour closed, the bold closing meets the open colour and stays
            // unmatched; the colour pair still matches, and both bold tags end up as text.
            if (!open.empty() && tokens[open.back()].kind == OpeningOf(kind)) {
                tokens[open.back()].matched = true;
                tokens[i].matched = true;
                open.pop_back();
            }
        }
    }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<Token> tokens = Tokenize(markup);
    MatchTags(tokens);

    std::vector<TextRun> runs;
    std::vector<Color> colors;
    int boldDepth = 0;
    for (const Token& token : tokens) {
        if (token.matched) {
            switch (token.kind) {
                case TokenKind::OpenBold:
                    ++boldDepth;
                    break;
                case TokenKind::CloseBold:
                    --boldDepth;
                    break;
                case TokenKind::OpenColor:
                    colors.push_back(token.color);
                    break;
                case TokenKind::CloseColor:
                    // Matched pairs are properly nested, so the colour pushed by this tag's
                    // partner is on top and the stack cannot be empty.
                    colors.pop_back();
                    break;
                case TokenKind::Literal:
                    break;
            }
            continue;
        }
        std::optional<Color> color;
        // The innermost colour wins; outside all colour tags the run carries none.
        if (!colors.empty()) color = colors.back();
        const bool bold = boldDepth > 0;
        // Joining neighbours of equal style lets an unmatched tag, which is a token of its own,
        // merge with the text around it instead of splitting the run.
        if (!runs.empty() && runs.back().color == color && runs.back().bold == bold) {
            runs.back().text += token.source;
        } else {
            runs.push_back({std::string(token.source), color, bold});
        }
    }
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : ParseRichText(markup)) plain += run.text;
    return plain;
}

}  // namespace kelvaro::ui
