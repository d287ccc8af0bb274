/*
 * Turns command-line arguments into options, rules and card values, and reports bad input by
 * throwing UsageError, which RunMain turns into one line on the error stream and an exit code.
 * Arguments are handled as views into argv, so no text is copied until a message is built.
 * ReadOption splits an argument into name and value, and the option helpers build on it. TakeRules
 * also removes what it has read, leaving the other arguments in their order for further reading.
 */
#include "Arguments.h"

#include "CardWords.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>

namespace quorvel::cli {

namespace {

// -h, --help or --version.
bool IsHelpOrVersion(std::string_view name) {
    return name == "--help" || name == "-h" || name == "--version";
}

} // namespace

int RunMain(std::string_view program, int argc, char** argv,
            int (*run)(const std::vector<std::string_view>& args)) {
    try {
        // The program name in argv[0] is skipped. Exceptions other than UsageError pass through to
        // the caller.
        return run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << program << ": " << error.what() << " (see " << program << " --help)\n";
        return ExitUsage;
    }
}

std::string Quoted(std::string_view argument) {
    std::string text = "'";
    // The limit counts bytes of the argument before escaping, so the quoted text can be longer
    // than MaxShownBytes.
    for (const char c : argument.substr(0, MaxShownBytes)) {
        // Without the cast a byte above 0x7f could be negative where char is signed, and would be
        // taken for a control character and printed with too many hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte > 0x7e) {
            // Room for backslash, x, two hex digits and the closing null: a tab becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    text += '\'';
    if (argument.size() > MaxShownBytes) {
        // The dots stand outside the quotes, which tells a shortened argument from one that really
        // ends in dots.
        text += "...";
    }
    return text;
}

bool IsOption(std::string_view arg) {
    // A lone "-" and anything like "-5" count as plain words, so a negative number is not mistaken
    // for an option.
    return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]));
}

Option ReadOption(std::string_view arg) {
    Option option{arg, arg, std::nullopt};
    const std::size_t equals = arg.find('=');
    // Only the long form is split: "--rules=usual" gives the name "--rules" and the value "usual",
    // while "-h=x" stays one name. "--rules=" has a value that is empty, which differs from having
    // none.
    if (arg.substr(0, 2) == "--" && equals != std::string_view::npos) {
        option.name = arg.substr(0, equals);
        option.value = arg.substr(equals + 1);
    }
    return option;
}

std::string_view TakeValue(const Option& option, const std::vector<std::string_view>& args,
                           std::size_t& next, const std::string& missing) {
    if (option.value) {
        return *option.value;
    }
    if (next >= args.size()) {
        throw UsageError(missing);
    }
    // next moves only when the value is a separate argument, so the caller can tell from it how
    // many arguments were used. The argument is taken even if it looks like an option.
    return args[next++];
}

void RefuseValue(const Option& option) {
    if (option.value) {
        throw UsageError(std::string(option.name) + " takes no value, got " + Quoted(option.text));
    }
}

void RequireAlone(const Option& option, const std::vector<std::string_view>& args, std::size_t at) {
    RefuseValue(option);
    if (args.size() > 1) {
        // Names the first argument that is not the option itself, which sits at index at.
        const std::string_view other = at == 0 ? args[1] : args[0];
        throw UsageError(std::string(option.name) + " takes no other arguments, got " +
                         Quoted(other));
    }
}

std::optional<int> AnswerHelpOrVersion(const About& tool,
                                       const std::vector<std::string_view>& args) {
    // The first help or version option wins wherever it stands, and the arguments around it are
    // not checked. With none present the empty result tells the caller to carry on.
    for (const std::string_view arg : args) {
        if (!IsOption(arg)) {
            continue;
        }
        const Option option = ReadOption(arg);
        if (!IsHelpOrVersion(option.name)) {
            continue;
        }
        RefuseValue(option);
        if (option.name == "--version") {
            std::cout << tool.name << ' ' << tool.version << '\n';
        } else {
            tool.printHelp(std::cout);
        }
        return ExitOk;
    }
    return std::nullopt;
}

void RefuseRepeated(const std::vector<std::string_view>& args) {
    std::vector<std::string_view> seen;
    for (const std::string_view arg : args) {
        if (!IsOption(arg)) {
            continue;
        }
        // Names are compared without their values, so "--rules=game --rules=usual" is a repeat,
        // but "-h" and "--help" are two different names.
        const std::string_view name = ReadOption(arg).name;
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            throw UsageError(std::string(name) + " given twice");
        }
        seen.push_back(name);
    }
}

RuleSet TakeRules(std::vector<std::string_view>& args) {
    std::optional<RuleSet> rules;
    for (std::size_t i = 0; i < args.size();) {
        if (!IsOption(args[i]) || ReadOption(args[i]).name != "--rules") {
            // i advances only past arguments that stay; after an erase the following argument has
            // already slid into place i.
            ++i;
            continue;
        }
        if (rules) {
            throw UsageError("--rules given twice");
        }
        const Option option = ReadOption(args[i]);
        std::size_t next = i + 1;
        const std::string_view name =
            TakeValue(option, args, next, "--rules needs game or usual, as in --rules usual");
        if (name == "game") {
            rules = RuleSet::Game;
        } else if (name == "usual") {
            rules = RuleSet::Usual;
        } else {
            throw UsageError("unknown rules " + Quoted(name) + ": the rules are game or usual");
        }
        // Removes one argument for "--rules=usual" and two for "--rules usual", where next is i +
        // 2. The name was a view into argv, not into the vector, and has been used by now.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(next));
    }
    return rules.value_or(RuleSet::Game);
}

std::string AcceptedCardWords() {
    std::string letters;
    for (std::int32_t card = LowestCard; card <= HighestCard; ++card) {
        const std::string word = CardWord(card);
        // Words containing a digit are left out because the number range in the message already
        // covers them.
        if (std::none_of(word.begin(), word.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            letters += (letters.empty() ? "" : ", ") + word;
        }
    }
    return std::to_string(LowestCard) + " to " + std::to_string(HighestCard) + " or " + letters;
}

namespace {

// Being marked as never returning lets ReadCardList end its cases, and its body, with a call to
// this or RefuseWord without a break or a return.
[[noreturn]] void RefuseCount(std::size_t count) {
    throw UsageError("expected four cards, got " + std::to_string(count));
}

[[noreturn]] void RefuseWord(CardWordKind kind, std::string_view word) {
    if (kind == CardWordKind::OutOfRange) {
        throw UsageError("card value " + Quoted(word) + " out of range: cards are " +
                         AcceptedCardWords());
    }
    throw UsageError(Quoted(word) + " is not a card: cards are " + AcceptedCardWords());
}

} // namespace

CardValues ReadCards(const std::vector<std::string_view>& words) {
    // The count is checked before any word is read, so five words with a bad one among them are
    // refused for their number.
    if (words.size() != static_cast<std::size_t>(CardCount)) {
        RefuseCount(words.size());
    }
    CardValues cards;
    for (const std::string_view word : words) {
        const CardWordReading reading = ParseCardWord(word);
        if (reading.kind != CardWordKind::Card) {
            RefuseWord(reading.kind, word);
        }
        cards.push_back(reading.value);
    }
    return cards;
}

CardValues ReadCardList(std::string_view text) {
    // The qualifier is needed: the bare name would find this function instead of the parser in the
    // outer namespace.
    const CardListReading reading = quorvel::ReadCardList(text);
    switch (reading.kind) {
    case CardListKind::Cards:
        return reading.cards;
    case CardListKind::EmptyCard:
        switch (reading.empty) {
        case EmptyCardPlace::BeforeFirst:
            throw UsageError("an empty card: a comma before the first card");
        case EmptyCardPlace::AfterLast:
            throw UsageError("an empty card: a comma after the last card");
        case EmptyCardPlace::Between:
            // Leaves only the inner switch and so reaches the throw for two commas below it.
            break;
        }
        throw UsageError("an empty card: two commas with no card between them");
    case CardListKind::Count:
        RefuseCount(reading.count);
    case CardListKind::OutOfRange:
        RefuseWord(CardWordKind::OutOfRange, reading.word);
    case CardListKind::NoCard:
        // Leaves the switch for the refusal at the end, which names the word that is no card.
        break;
    }
    RefuseWord(CardWordKind::NoCard, reading.word);
}

} // namespace quorvel::cli
