/*
 * Keeps the deal menu's choices as two words in a settings file. Kind and level share one key:
 * "hard" stands for AtLevel with Level::Hard. Loading and saving spell the words separately, so a
 * new word must be added to both.
 */
#include "Choices.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace quorvel {

namespace {

// Organisation and application both "quorvel": the file is
// ~/.config/quorvel/quorvel.conf.
constexpr char Name[] = "quorvel";
constexpr char DealKey[] = "deal/kind";
constexpr char RulesKey[] = "deal/rules";

// On the heap because a QSettings can be neither copied nor moved.
std::unique_ptr<QSettings> Settings(const std::string& file) {
    if (file.empty()) {
        return std::make_unique<QSettings>(QString::fromLatin1(Name), QString::fromLatin1(Name));
    }
    return std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
}

} // namespace

bool operator==(const Choices& a, const Choices& b) {
    return a.kind == b.kind && a.level == b.level && a.rules == b.rules;
}

Choices LoadChoices(const std::string& file) {
    const auto settings = Settings(file);
    Choices choices;
    // A missing key reads as an empty string, which matches no word below, so the defaults stay,
    // as they do for "any".
    const QString kind = settings->value(QString::fromLatin1(DealKey)).toString();
    const struct {
        const char* word;
        Level level;
    } levels[] = {{"easy", Level::Easy}, {"medium", Level::Medium}, {"hard", Level::Hard}};
    for (const auto& known : levels) {
        if (kind == QString::fromLatin1(known.word)) {
            choices.kind = DealKind::AtLevel;
            choices.level = known.level;
        }
    }
    if (settings->value(QString::fromLatin1(RulesKey)).toString() == QStringLiteral("usual")) {
        choices.rules = RuleSet::Usual;
    }
    return choices;
}

bool SaveChoices(const Choices& choices, const std::string& file) {
    const auto settings = Settings(file);
    QString kind = QStringLiteral("any");
    if (choices.kind == DealKind::AtLevel && choices.level) {
        // The level's numeric value is the index, so the words must stand in the order of Level's
        // enumerators.
        constexpr const char* Words[] = {"easy", "medium", "hard"};
        kind = QString::fromLatin1(Words[static_cast<int>(*choices.level)]);
    }
    settings->setValue(QString::fromLatin1(DealKey), kind);
    settings->setValue(QString::fromLatin1(RulesKey), choices.rules == RuleSet::Usual
                                                          ? QStringLiteral("usual")
                                                          : QStringLiteral("game"));
    // setValue may only change memory; sync writes the file now, so that status can tell whether
    // the write failed.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace quorvel
