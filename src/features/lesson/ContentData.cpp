/*
 * Turns a lesson's XML into its questions. loadContent loads the file, and readContent goes
 * through the question elements, using readWord or readSentence to pick out the text to learn, its
 * meaning in the native language and the voice. The result is all or nothing: a file that fails to
 * load, a question without text or meaning, or too few questions gives an empty list.
 */
#include "features/lesson/ContentData.h"

#include <array>

#include "engine/Xml.h"

namespace glimmora::lesson {
namespace {

/// The summary offers a word and two others.
constexpr std::size_t FEWEST_QUESTIONS = 3;

/// The elements that hold one language.
struct Tags {
    const char* word;
    const char* sentence;
    const char* sentenceVoice;
};

const Tags& tagsOf(Language language) {
    static constexpr std::array TAGS{Tags{"kor", "mean", "voicekor"}, Tags{"jap", "jap", "voicejap"},
                                     Tags{"eng", "text", "voice"}};
    // The enum's value is the index, so TAGS has to keep the order of Language; a value outside
    // the table throws.
    return TAGS.at(static_cast<std::size_t>(language));
}

/// The characters of a text, without its blanks.
std::vector<std::string> lettersOf(std::string_view text) {
    std::vector<std::string> letters;
    for (const char byte : text) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character: 가 is EA B0 80, so EA opens
        // an entry and the other two join it. With no entry yet there is nothing to join, and the
        // byte opens its own.
        const bool continuesLetter = (byte & 0xC0) == 0x80 && !letters.empty();
        if (continuesLetter) {
            letters.back() += byte;
        } else if (byte != ' ') {
            // Only the plain space is dropped: "ice cream" gives 8 entries.
            letters.emplace_back(1, byte);
        }
    }
    return letters;
}

ContentData readWord(const Xml& question, const Tags& native, const Tags& learned) {
    const Xml& word = question.child(learned.word);
    const std::string& text = word.child("text").text;
    // May be empty, in which case the text itself is split into letters.
    const std::string& spell = word.child("spell").text;
    return {.text = text,
            .mean = question.child(native.word).child("text").text,
            .voice = word.child("voice").text,
            .spell = lettersOf(spell.empty() ? text : spell)};
}

ContentData readSentence(const Xml& question, const Tags& native, const Tags& learned) {
    // Sets no spell, so a sentence has no letters to pick.
    return {.text = question.child(learned.sentence).text,
            .mean = question.child(native.sentence).text,
            .voice = question.child(learned.sentenceVoice).text};
}

}  // namespace

std::vector<ContentData> loadContent(Kind kind, int lesson, Language native, Language learned) {
    const auto root = Xml::load(getDataFile(kind, lesson));
    return root ? readContent(*root, kind, native, learned) : std::vector<ContentData>{};
}

std::vector<ContentData> readContent(const Xml& root, Kind kind, Language native, Language learned) {
    // Both readers share one signature, so the kind is tested once for the whole file.
    const auto read = kind == Kind::STORY ? readSentence : readWord;
    std::vector<ContentData> content;
    for (const Xml* question : root.all("question")) {
        ContentData data = read(*question, tagsOf(native), tagsOf(learned));
        // One incomplete question discards those already read as well.
        if (data.text.empty() || data.mean.empty()) return {};
        // Until here the field holds the bare entry from the XML, which getVoiceFile turns into
        // the file to play.
        data.voice = getVoiceFile(kind, data.voice);
        data.image = getImageFile(kind, question->child("image").text);
        content.push_back(std::move(data));
    }
    if (content.size() < FEWEST_QUESTIONS) return {};
    return content;
}

}  // namespace glimmora::lesson
