// Every message stands here once, in English, Korean and Japanese. Japanese is written in kana only, which both
// faces of the package cover.
#include "text/IText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "text/Translated.h"
#include "util/StringUtil.h"

namespace glimmora {
namespace {

// The size of both title tables below and the bound in `endingIndex`. A new ending needs this
// raised and a row added to each table: `Translations` has no default constructor, so a table with
// too few rows does not compile, nor does one with too many.
constexpr int ENDING_COUNT = 12;

/// Unknown endings count as the idle one, which comes first.
std::size_t endingIndex(int id) {
    // Valid ids are 0 to 11: 11 stays 11, while 12 and -3 become 0. The sign is tested before the
    // cast, as a negative id would turn into a huge index. With ENDING_COUNT rows in a table, the
    // later `at` cannot throw.
    return id > 0 && id < ENDING_COUNT ? static_cast<std::size_t>(id) : 0;
}

// Fills a pattern that was picked at run time, hence `fmt::runtime`: a bad placeholder is not
// caught when compiling but throws `fmt::format_error` when the message is asked for. Values that
// the pattern does not name are ignored, so one language may leave out what another shows. A
// literal brace in such a text must be doubled.
template <class... Values>
std::string withValues(const std::string& pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern), values...);
}

}  // namespace

struct IText::Translations : Translated {
    // `consteval` means that each text must be a compile-time constant; a string built at run time
    // does not compile. The constructor is not explicit, which lets a bare `{en, ko, ja}` list
    // become a `Translations` at each `pick` call. The order of the three is not checked, as they
    // all have the same type.
    consteval Translations(std::string_view en, std::string_view ko, std::string_view ja) : Translated(en, ko, ja) {}
};

// The one place here where `_language` decides a text. Messages with values come through it first
// and are filled afterwards, so only the pattern of the chosen language is ever formatted.
std::string IText::pick(const Translations& message) const {
    return message.in(_language);
}

// Popup titles and shared notices

std::string IText::TITLE_ATTENTION() const {
    // Returned without `pick`, so `_language` has no effect; the other methods here that return a
    // plain literal work the same way. To translate one, give `pick` a three-part list as its
    // neighbours do.
    return "ATTENTION!";
}

std::string IText::TITLE_ALERT() const {
    return "ALERT!";
}

std::string IText::TITLE_ERROR() const {
    return "ERROR";
}

// Adjacent literals join into one string before `pick` sees them, so the commas separate languages
// and not lines. A comma lost between two languages leaves only two entries, which does not
// compile. Lines within a message are separated by \r, not \n, throughout these texts.
std::string IText::NETWORK_ERROR() const {
    return pick({
        "Network is not stable.\r"
        "Please try again later.",
        "네트워크 통신이 원활하지 않습니다.\r"
        "다음에 다시 시도하십시오.",
        "ネットワーク　つうしんちゅうエラーが　はっせい\r"
        "　しました。しばらくしてから　やりなおして　ください。",
    });
}

std::string IText::NODATA() const {
    return pick({
        "Data not available or not existing.",
        "데이터가 없거나 잘못되었습니다.",
        "データが　そんざい　していないか、\r"
        "または エラーが　はっせい　しています。",
    });
}

// Ends in a question, as POOR_BILL and POOR_STAMINA do, so it needs a popup with a choice, unlike
// a plain notice such as NETWORK_ERROR. It names the gold shop as the destination, so the text and
// the page that a yes opens must change together.
std::string IText::POOR_GOLD() const {
    return pick({
        "You have insufficient gold.\r"
        "Do you want to move to Gold Shop?",
        "가지고 있는 골드가 충분하지 않습니다\r"
        "Gold Shop으로 이동하시겠습니까?",
        "ゴールドが　たりません。\r"
        "ゴールドショップへ　いどうしますか?",
    });
}

// What the method names call bill reads as cash in English. The Korean and Japanese use their word
// for banknotes here but the loan word for cash in `addedBill`, so a search for one word misses
// the other text.
std::string IText::POOR_BILL() const {
    return pick({
        "You have insufficient cash.\r"
        "Do you want to go and get some?",
        "가지고 있는 지폐가 충분하지 않습니다\r"
        "충전하러 이동하시겠습니까?",
        "しへいが　たりません。\r"
        "チャージしに　いきますか?",
    });
}

// What the names call stamina is worded as strength here and as energy in `addedStamina` and
// `addedMaxStamina`. A change of the term has to cover both words.
std::string IText::POOR_STAMINA() const {
    return pick({
        "Your strength is not sufficient.\r"
        "Do you want to improve your strength?",
        "체력이 충분하지 않습니다\r"
        "체력을 보충하시겠습니까?",
        "たいりょくが　じゅうぶんでは　ありません。\r"
        "たいりょくを　ほじゅうしますか?",
    });
}

// Title page and tutorial

std::string IText::INTRO_NEW_ID() const {
    // The text quotes the label of the button it refers to: Play in English, 시작 in Korean, プレイ in
    // Japanese. If that label changes, so must the quotation in the same language.
    return pick({
        "Tap 'Play' and create your name first\r"
        "to join the game.",
        "먼저 '시작'을 눌러 이름을 만들어야\r"
        "게임에 참여할 수 있습니다.",
        "まず「プレイ」を　おして\r"
        "なまえを　つくって　ください。",
    });
}

// TUTORIAL1 to TUTORIAL8 tell one story in their numeric order. Some translations end in
// mid-sentence and go on in the next part, so a part cannot be moved or dropped alone. The
// Japanese writes the 100 in full-width digits, where a search for a plain 100 does not find it.
std::string IText::TUTORIAL1() const {
    return pick({
        "One day, I was given 100 days\r"
        "to start my life all over again.",
        "어느 날, 저에게 인생을 새로 시작할\r"
        "100일이 주어졌어요.",
        "あるひ、わたしは　じんせいを　やりなおす\r"
        "１００にちを　もらったの。",
    });
}

std::string IText::TUTORIAL2() const {
    return pick({
        "I can go shopping in famous cities\r"
        "such as Tokyo, Paris and Seoul.",
        "도쿄, 파리, 서울 같은\r"
        "멋진 도시에서 쇼핑을 하고,",
        "トーキョー、パリ、ソウル。\r"
        "あこがれの　まちで　ショッピング！",
    });
}

std::string IText::TUTORIAL3() const {
    return pick({
        "I can fill my dressing room with the costumes,\r"
        "hair, shoes and accessories I collect.",
        "하나둘 모은 의상과 헤어, 구두, 액세서리로\r"
        "드레스 룸을 꾸밀 수 있어요.",
        "あつめた　ドレスや　ヘア、くつ、アクセサリーで\r"
        "ドレスルームを　かざれるの。",
    });
}

// The Korean and Japanese lines stop at a comma, and TUTORIAL5 finishes the sentence; TUTORIAL6
// and TUTORIAL7 are joined in the same way. The English parts are sentences of their own, so
// reading the English alone does not show the link.
std::string IText::TUTORIAL4() const {
    return pick({
        "Sometimes I will measure my beauty\r"
        "against other women.",
        "때로는 라이벌과\r"
        "아름다움을 겨루기도 하고,",
        "ときには　ライバルと\r"
        "うつくしさを　きそったり、",
    });
}

std::string IText::TUTORIAL5() const {
    return pick({
        "Or I will enter the Superstar Contest,\r"
        "where the most beautiful lady is chosen.",
        "최고의 미녀를 뽑는\r"
        "슈퍼스타 콘테스트에도 나갈 거예요.",
        "いちばんの　びじんを　えらぶ\r"
        "スーパースターコンテストに　でたり。",
    });
}

std::string IText::TUTORIAL6() const {
    return pick({
        "I will put on a beautiful dress\r"
        "and meet my friends at fancy parties.",
        "아름다운 드레스를 입고\r"
        "화려한 파티에서 친구들을 만나고,",
        "すてきな　ドレスを　きて\r"
        "はなやかな　パーティーで　ともだちに　あったり、",
    });
}

std::string IText::TUTORIAL7() const {
    return pick({
        "Or I will flirt with attractive guys at a luxury club.",
        "럭셔리 클럽에서 멋진 남자들과 데이트도 하겠죠.",
        "ごうかな　クラブで　すてきな　かれと　こいを　したり。",
    });
}

std::string IText::TUTORIAL8() const {
    return pick({
        "Won't you join me\r"
        "in my fashionable story of 100 days?",
        "100일간의 패셔너블한 이야기,\r"
        "저와 함께 시작해 볼래요?",
        "おしゃれな　１００にちの　ものがたり、\r"
        "いっしょに　はじめましょう！",
    });
}

// Introduction and name registration

std::string IText::GUIDE_INTRO() const {
    return pick({
        "Good morning Miss!",
        "좋은 아침입니다, 아가씨!",
        "おはようございます、おじょうさま！",
    });
}

std::string IText::GUIDE_NEWNAME() const {
    return pick({
        "What is your name?",
        "성함이 어떻게 되시나요?",
        "おなまえを　おしえて　ください。",
    });
}

// The limits go in as min, max and are numbered {0} and {1}. The numbers let a text use the upper
// limit first and then both: 4 and 12 give 12 in the sentence and ( 4~12 ) after it. Numbered and
// plain {} placeholders must not be mixed in one pattern, since fmt then throws.
std::string IText::newNameRules(int min, int max) const {
    return withValues(pick({
                          "Enter a name in less than {1} characters of alphabets or numbers.\r"
                          "( {0}~{1} )",
                          "{1}자 이하의 영문, 숫자 조합으로 작성하세요.\r"
                          "( {0}~{1}자 )",
                          "{1} もじ　いないの　アルファベット\r"
                          " および　すうじを　つかって　ください。\r"
                          "( {0}~{1} )",
                      }),
                      min, max);
}

// Hands on to `newNameRules`, so the two texts cannot drift apart.
std::string IText::INTRO_FILL_IDFIELD(int min, int max) const {
    return newNameRules(min, max);
}

// ICloudText words the same rule in its own FRIEND_ONLY_ENGLISH, whose Korean version also rules
// out blanks. The two are separate texts, so a change of the rule concerns both.
std::string IText::INTRO_ONLY_ENGLISH() const {
    return pick({
        "Only alphabets and number are allowed.",
        "영문과 숫자만 사용할 수 있습니다.",
        "アルファベットと　すうじだけ　つかえます。",
    });
}

// The limit is accepted but shown in none of the translations, and leaving the parameter unnamed
// avoids a warning about it. To show it, the text needs a placeholder and has to go through
// `withValues`, as in `newNameRules`. INTRO_MUCH treats its upper limit the same way.
std::string IText::INTRO_LESS(int /*min*/) const {
    return pick({
        "The name is too short!",
        "이름이 너무 짧습니다.",
        "そのなまえは みじかすぎます。",
    });
}

std::string IText::INTRO_MUCH(int /*max*/) const {
    return pick({
        "The name is too long!",
        "이름이 너무 깁니다.",
        "そのなまえは ながすぎます。",
    });
}

std::string IText::INTRO_EXIST_ID() const {
    return pick({
        "The name is already in use!",
        "이미 사용 중인 이름입니다!",
        "そのなまえは すでに つかわれています！",
    });
}

std::string IText::INTRO_GOOD_ID() const {
    return pick({
        "The name is available.",
        "사용할 수 있는 이름입니다.",
        "そのなまえは つかえます。",
    });
}

// The Korean and Japanese texts name the button START in Latin capitals, while the English writes
// Start, so they depend on its label. The 100 days are part of the text here too, in full-width
// digits in the Japanese.
std::string IText::GUIDE_START() const {
    return pick({
        "Now there is much to do if you are to\r"
        "become the Glimmora within 100 days.\r"
        "Get fashion items by shopping,\r"
        "and win the Superstar Contests.\r"
        "From here on, it is all up to you.\r"
        "Tap Start when you are ready.",
        "100일 안에 글리모라가 되시려면\r"
        "이제부터 하실 일이 아주 많습니다.\r"
        "쇼핑으로 패션 아이템을 모으고\r"
        "슈퍼스타 콘테스트에서 우승하셔야 합니다.\r"
        "모든 것은 아가씨께 달려 있습니다.\r"
        "준비가 되셨으면 START를 눌러주세요.",
        "１００にちで　グリモーラに　なるには\r"
        "やることが　たくさん　ございます。\r"
        "ショッピングで　アイテムを　あつめ、\r"
        "スーパースターコンテストで　かちましょう。\r"
        "すべては　おじょうさま　しだいです。\r"
        "よろしければ START を　おしてください。",
    });
}

// The name goes in as a value and not as part of the pattern, so braces in it would be printed as
// they are. The placeholder stands where each grammar wants it: after Miss in English, first in
// Korean, after the greeting in Japanese.
std::string IText::yourName(std::string_view name) const {
    return withValues(pick({
                          "Miss {}, nice to meet you!",
                          "{} 아가씨, 잘 부탁드립니다!",
                          "はじめまして。{} おじょうさま。",
                      }),
                      name);
}

// The frame of a day

std::string IText::todayIs(int day) const {
    // Sunday must stay first, since the index is the remainder of the day divided by 7: day 1 is a
    // Monday, day 7 gives 0 and a Sunday, and day 100 gives 2 and a Tuesday.
    static constexpr std::array WEEKDAYS{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The remainder of a negative day is zero or negative in C++, so `max` lifts it to 0 before
    // the cast: -3 reads as a Sunday instead of making `at` throw. For days from 0 up the
    // remainder is 0 to 6, which is within the array.
    const auto weekday = static_cast<std::size_t>(std::max(day % 7, 0));
    // Neither the pattern nor the weekday is translated, so the line is the same in each language:
    // day 10 gives Wednesday, two blanks, then DAY 10.
    return fmt::format("{}  DAY {}", WEEKDAYS.at(weekday), day);
}

// Ties the day's allowance to the makeup, on which GUIDE_MAKEUP_GOOD and GUIDE_MAKEUP_BAD are the
// two verdicts. A doubled \r leaves an empty line: the English has one such gap and the Korean and
// Japanese have two, so those texts are a line taller.
std::string IText::goodMorning(std::string_view name) const {
    return withValues(pick({
                          "Miss {}, a day has begun.\r"
                          "Makeup is the first step to being the Glimmora.\r\r"
                          "Your allowance for today will depend\r"
                          "on how well your makeup turns out.\r"
                          "Tap OK if you are ready.",
                          "{} 아가씨, 하루가 시작되었습니다.\r"
                          "메이크업은 글리모라의 기본이자 시작이지요.\r\r"
                          "메이크업이 얼마나 잘 되었는지에 따라\r"
                          "오늘의 용돈이 달라집니다.\r\r"
                          "준비가 되셨으면 아래의 버튼을 눌러주세요.",
                          "{} おじょうさま、おはようございます。\r"
                          "グリモーラの　あさは　メイクから。\r\r"
                          "きょうの　おこづかいは\r"
                          "メイクの　できばえで　きまります。\r\r"
                          "OK ボタンを　おしてください。",
                      }),
                      name);
}

std::string IText::GUIDE_MAKEUP_GOOD() const {
    return pick({
        "Great makeup brings happiness to its wearer\r"
        "and to everyone around her.\r"
        "One look at you today, Miss,\r"
        "and my heart is overwhelmed with joy.",
        "훌륭한 메이크업은 자신뿐 아니라\r"
        "주변 사람들까지 행복하게 만들지요.\r"
        "오늘 아가씨의 모습을 뵈니\r"
        "제 가슴이 기쁨으로 벅차오릅니다.",
        "すてきな　メイクは　じぶんも\r"
        "まわりの　ひとも　しあわせに　します。\r"
        "きょうの　おじょうさまを　みて\r"
        "わたくしは　むねが　いっぱいです。",
    });
}

std::string IText::GUIDE_MAKEUP_BAD() const {
    return pick({
        "Beauty that moves even a stranger's heart:\r"
        "that is what the Glimmora has.\r"
        "I am sorry to say it, Miss,\r"
        "but today's makeup does not impress.",
        "낯선 이의 마음까지 움직이는 아름다움,\r"
        "그것이 바로 글리모라의 조건입니다.\r"
        "말씀드리기 죄송하지만\r"
        "오늘의 메이크업은 감동이 없군요.",
        "しらない　ひとの　こころまで　うごかす、\r"
        "それが　グリモーラの　うつくしさです。\r"
        "もうしあげにくいのですが、\r"
        "きょうの　メイクは　いまひとつですね。",
    });
}

// Names the weekday in the text itself, so it is true only on days that 7 divides, such as 7 or
// 98, when `todayIs` also says Sunday. It makes the outcome depend on the fortune, which the tarot
// texts tell.
std::string IText::MISSION_SUNDAY() const {
    return pick({
        "Today is Sunday, a day for your leisure time!\r"
        "The result of leisure depends on your fortune.",
        "오늘은 일요일, 여가를 즐기는 날입니다!\r"
        "여가의 결과는 운세에 따라 달라집니다.",
        "きょうは　にちようび、おやすみの　ひです！\r"
        "けっかは　うんせいで　かわります。",
    });
}

std::string IText::VACATION_RESULT() const {
    return pick({
        "I'm home!",
        "다녀왔습니다!",
        "ただいま！",
    });
}

std::string IText::GUIDE_BONUS() const {
    return pick({
        "You have completed all the schedules for today.\r"
        "For that, I will award you with special bonus.\r"
        "Don't forget Fashion Battle, the most important training!",
        "오늘의 일정을 모두 마치셨군요.\r"
        "특별 보너스를 드리겠습니다.\r"
        "가장 중요한 훈련, 패션 배틀도 잊지 마세요!",
        "きょうの　よていは　すべて　おわりました。\r"
        "とくべつボーナスを　さしあげます。\r"
        "だいじな　ファッションバトルも　おわすれなく！",
    });
}

// The number of missions, 6, is fixed in the English and Korean texts; the Japanese speaks of
// missions left undone without a number. If the daily count changes, those two need editing, while
// GUIDE_BONUS names no number and needs none.
std::string IText::GUIDE_BONUS_FAILED() const {
    return pick({
        "You didn't complete all 6 missions of a day.\r"
        "There's no special bonus today.\r"
        "Don't miss the Fashion Battle, the most important training.",
        "오늘의 미션 6개를 다 마치지 못하셨군요.\r"
        "오늘은 특별 보너스가 없습니다.\r"
        "가장 중요한 훈련, 패션 배틀은 놓치지 마세요.",
        "ミッションを　やりのこして　しまいましたね。\r"
        "きょうは　とくべつボーナスは　ありません。\r"
        "だいじな　ファッションバトルは　おわすれなく。",
    });
}

// Tarot

std::string IText::TAROT_INTRO() const {
    return pick({
        "I am a fortune teller who can predict the future.\r"
        "I will also guide your path to become the Glimmora.\r"
        "Tap the crystal orb to see your future for a week.",
        "저는 미래를 내다보는 점술가랍니다.\r"
        "글리모라가 되는 길을 안내해 드리지요.\r"
        "수정 구슬을 눌러 이번 주의 운세를 확인하세요.",
        "わたしは　みらいを　みとおす　うらないし。\r"
        "グリモーラへの　みちを　しめしましょう。\r"
        "すいしょうに　ふれれば　こんしゅうが　みえますよ。",
    });
}

// TAROT_STEP1 to TAROT_STEP5 go down from the best fortune to the worst: splendid, good, normal,
// bad, and a week of trials. The number is thus a rank and not a moment in a sequence, and
// reordering the texts would turn the fortunes around.
std::string IText::TAROT_STEP1() const {
    return pick({
        "Wow, what an amazing fortune Miss!\r"
        "All signs show that your luck is over the top.\r"
        "You can get rich and famous at the same time so get to it!",
        "와, 정말 놀라운 운세로군요, 아가씨!\r"
        "모든 카드가 최고의 행운을 가리키고 있어요.\r"
        "부와 명예를 한꺼번에 얻을 기회이니 서두르세요!",
        "まあ、なんて　すばらしい　うんせいでしょう！\r"
        "すべての　カードが　さいこうの　うんを　しめしています。\r"
        "とみも　めいせいも　てに　はいりますよ！",
    });
}

std::string IText::TAROT_STEP2() const {
    return pick({
        "Miss, Your fortune, in a word, is Good.\r"
        "You will get better results than usual. However, arrogance\r"
        "can be your downfall. Don't let your guard down.",
        "아가씨의 운세는 한마디로 길운이에요.\r"
        "평소보다 좋은 결과를 얻겠군요. 하지만 자만은\r"
        "화를 부르는 법, 방심하지 마세요.",
        "おじょうさまの　うんせいは　ずばり　こうちょう。\r"
        "いつもより　よい　けっかが　でるでしょう。\r"
        "でも　うぬぼれは　きんもつ。ゆだん　しないで。",
    });
}

std::string IText::TAROT_STEP3() const {
    return pick({
        "Your fortune is very Normal.\r"
        "You will gain as much as you worked. But don't feel down.\r"
        "Instead of looking for a shortcut, face your destiny head on.",
        "이번 주 운세는 아주 평범하군요.\r"
        "노력한 만큼 얻게 될 테니 실망하지 마세요.\r"
        "지름길을 찾기보다 운명에 당당히 맞서세요.",
        "こんしゅうは　ごく　ふつうの　うんせいです。\r"
        "がんばった　ぶんだけ　むくわれるでしょう。\r"
        "ちかみちを　さがさず　まっすぐ　すすんで。",
    });
}

std::string IText::TAROT_STEP4() const {
    return pick({
        "Oh no... a bad fortune Miss.\r"
        "You won't get what you wanted.\r"
        "But don't you lose hope. Cheer up!",
        "저런... 운세가 좋지 않네요, 아가씨.\r"
        "원하는 것을 얻기 어렵겠어요.\r"
        "그래도 희망을 잃지 말고 힘내세요!",
        "あら... よくない　うんせいですね。\r"
        "ほしいものは　てに　はいらないでしょう。\r"
        "でも　あきらめないで。げんきを　だして！",
    });
}

std::string IText::TAROT_STEP5() const {
    return pick({
        "Miss, this week's fortune really tests you. However, pain\r"
        "builds character. You need to overcome the hardship by yourself.\r"
        "Who knows? Everything will be ok if you just work harder...",
        "아가씨, 이번 주는 시련의 한 주가 되겠군요.\r"
        "하지만 아픔은 사람을 키우는 법, 스스로 이겨 내세요.\r"
        "혹시 아나요? 더 노력하면 다 잘 풀릴지도...",
        "こんしゅうは　しれんの　１しゅうかんに　なりそう。\r"
        "でも　くろうは　ひとを　つよく　するものです。\r"
        "もっと　がんばれば　きっと　のりこえられます...",
    });
}

// The title to TAROT_POOR_CASH. The pair only states the lack and ends there, unlike POOR_BILL,
// which asks whether to go and get more, so the two notices do not suit the same buttons.
std::string IText::TAROT_TITLE_POOR_CASH() const {
    return pick({
        "Insufficient cash.",
        "캐쉬가 부족합니다.",
        "キャッシュが　たりません。",
    });
}

std::string IText::TAROT_POOR_CASH() const {
    return pick({
        "Cannot proceed due to insufficient cash.",
        "캐쉬가 부족하여 진행할 수 없습니다.",
        "キャッシュが　たりないため　つづけられません。",
    });
}

std::string IText::TAROT_TITLE() const {
    return pick({
        "The Fortune of This Week",
        "이번 주의 운세",
        "こんしゅうの　うんせい",
    });
}

// TAROT_GOOD, TAROT_NORMAL and TAROT_BAD are three short labels against the five steps above, so
// some steps have to share one. The grouping is not decided here.
std::string IText::TAROT_GOOD() const {
    return pick({
        "Good",
        "좋음",
        "いい",
    });
}

std::string IText::TAROT_NORMAL() const {
    return pick({
        "So-so",
        "보통",
        "ふつう",
    });
}

std::string IText::TAROT_BAD() const {
    return pick({
        "Bad",
        "나쁨",
        "わるい",
    });
}

std::string IText::TAROT_AGAIN_TITLE() const {
    return pick({
        "Your fortune is not good this week.",
        "이번 주 운세가 좋지 않군요.",
        "こんしゅうは　うんが　よくないですね。",
    });
}

// The offer of a second reading goes with TAROT_AGAIN_TITLE, which calls the week's fortune not
// good, so the pair makes sense only after a poor result.
std::string IText::TAROT_AGAIN() const {
    return pick({
        "Lady, if you would like, you will get another chance for fortune reading.",
        "아가씨, 원하신다면 운세를 한 번 더 봐 드리지요.",
        "おのぞみなら　もういちど　うらないましょう。",
    });
}

// Superstar Contest

std::string IText::GUIDE_URGE_TITLE() const {
    return pick({
        "I'm the host of Superstar Contest.",
        "슈퍼스타 콘테스트의 진행자입니다.",
        "コンテストの　しかいしゃです。",
    });
}

// Fixes the contest on a Wednesday, which in `todayIs` is a day with remainder 3: days 3, 10, 17
// and so on. The text looks ahead to that day, so it fits only before it. Each translation names
// the weekday twice, and moving the contest means changing both places.
std::string IText::GUIDE_URGE() const {
    return pick({
        "The Superstar Contest, which selects\r"
        "the best Glimmora, is held on Wednesday.\r"
        "And you, Miss, are qualified to take part!\r"
        "The winner of the final contest in New York\r"
        "will be awarded the best fashion item.\r"
        "I look forward to seeing you on Wednesday.",
        "최고의 글리모라를 뽑는 슈퍼스타 콘테스트가\r"
        "이번 수요일에 열립니다.\r"
        "아가씨도 참가 자격을 갖추셨더군요!\r"
        "뉴욕에서 열리는 결승전의 우승자에게는\r"
        "최고의 패션 아이템을 드립니다.\r"
        "그럼 수요일에 뵙겠습니다.",
        "さいこうの　グリモーラを　えらぶ\r"
        "スーパースターコンテストは　すいようび。\r"
        "あなたにも　さんかしかくが　あります！\r"
        "ニューヨークの　けっしょうで　かてば\r"
        "さいこうの　アイテムを　さしあげます。\r"
        "では、すいようびに　おあいしましょう。",
    });
}

// The object's language has no influence here. As the pattern is a literal, it needs no
// `fmt::runtime`, and fmt can check it when compiling. The city goes in as given: Paris makes it
// `Welcome to Paris Superstar!`.
std::string IText::getSuperStarTitle(std::string_view city) const {
    return fmt::format("Welcome to {} Superstar!", city);
}

std::string IText::SUPERSTAR_INTRO() const {
    return pick({
        "It is time to start our Superstar Contest,\r"
        "the search for the Glimmora!\r\r"
        "The candidate who has the highest score\r"
        "for both walking and costume\r"
        "will be the winner.",
        "글리모라를 찾는 무대,\r"
        "슈퍼스타 콘테스트를 시작합니다!\r\r"
        "워킹과 의상 점수를 합쳐\r"
        "가장 높은 점수를 받은 후보가\r"
        "우승을 차지합니다.",
        "グリモーラを　さがす　ステージ、\r"
        "スーパースターコンテストの　はじまりです！\r\r"
        "ウォーキングと　いしょうの\r"
        "ごうけいてんが　いちばん　たかい　ひとが\r"
        "ゆうしょうと　なります。",
    });
}

// The 6 contests are written into each translation, as a plain 6 in English and Korean and as a
// full-width ６ in Japanese, so a search for one form of the digit misses the other.
std::string IText::SUPERSTAR_WELCOME() const {
    return pick({
        "Win all 6 Contests\r"
        "and receive Superstar Fashion Item.",
        "6개의 콘테스트에서 모두 우승하고\r"
        "슈퍼스타 패션 아이템을 받으세요.",
        "６つの　コンテスト　すべてに　かって\r"
        "スーパースターアイテムを　もらおう。",
    });
}

// The numbering runs on into SUPERSTAR_TUTORIAL2: steps 1 to 3 here, 4 to 6 there. A step added
// here shifts the numbers of the second text, in each language. The player keeps 3 symbols in mind
// but is shown 4, so the two numbers differ on purpose of the rule, not by mistake.
std::string IText::SUPERSTAR_TUTORIAL1() const {
    return pick({
        "1. Walking start.\r"
        "2. Think of 3 pose symbols.\r"
        "3. 4 pose symbols appear below the stage.",
        "1. 워킹이 시작됩니다.\r"
        "2. 포즈 심볼 3개를 생각해 두세요.\r"
        "3. 무대 아래에 포즈 심볼 4개가 나타납니다.",
        "1. ウォーキング　スタート。\r"
        "2. ポーズマークを　３つ　おぼえます。\r"
        "3. ステージの　したに　マークが　４つ　でます。",
    });
}

// The 3 decisions of step 6 belong to the 3 symbols that step 2 asks the player to remember, so
// these numbers have to change together in both texts.
std::string IText::SUPERSTAR_TUTORIAL2() const {
    return pick({
        "4. Choose your symbols as you decided.\r"
        "5. Judges will decide their score.\r"
        "6. After 3 decisions, a total score is decided.",
        "4. 생각해 둔 대로 심볼을 고르세요.\r"
        "5. 심사위원들이 점수를 매깁니다.\r"
        "6. 3번의 심사가 끝나면 총점이 결정됩니다.",
        "4. おぼえた　とおりに　マークを　えらびます。\r"
        "5. しんさいんが　てんすうを　つけます。\r"
        "6. ３かいの　しんさで　ごうけいが　きまります。",
    });
}

// Fashion Battle

std::string IText::GUIDE_BATTLE_TEXT() const {
    return pick({
        "Our goal is to win the Superstar Contest.\r"
        "Winning a Fashion Battle is just a piece of cake!",
        "우리의 목표는 슈퍼스타 콘테스트 우승입니다.\r"
        "패션 배틀쯤은 가볍게 이기셔야죠!",
        "めざすは　コンテストの　ゆうしょうです。\r"
        "ファッションバトルなど　あさめしまえです！",
    });
}

// The Korean and Japanese ask how many times the prize to bet and say that this multiple is lost
// on a defeat; the English speaks of the bet only in general. No multiple is named, so the choices
// on offer can change without touching the text.
std::string IText::GUIDE_BATTLE_KEY() const {
    return pick({
        "Bet your prize money.\r"
        "If you lose, you will lose your betting.",
        "상금의 몇 배를 걸지 골라 주세요.\r"
        "패배하면 건 배수만큼 잃게 됩니다.",
        "しょうきんの　なんばいを　かけますか？\r"
        "まけると　かけた　ぶんを　うしないます。",
    });
}

// Holds only the two labels, one above the other. The challenger's name and the prize are not
// placeholders and have to be set beside them, line by line. The Japanese entry repeats the
// English, since a `Translations` takes three texts and none can be left out.
std::string IText::GUIDE_BATTLE_HEAD() const {
    return pick({
        "Challenger :\r"
        "Prize :",
        "도전자 :\r"
        "상금 :",
        "Challenger :\r"
        "Prize :",
    });
}

std::string IText::GUIDE_BATTLE_WIN() const {
    return pick({
        "You won the Fashion Battle!\r"
        "Your hard works are finally showing off.",
        "패션 배틀에서 승리하셨습니다!\r"
        "그동안의 노력이 드디어 빛을 발하는군요.",
        "ファッションバトルに　かちましたね！\r"
        "どりょくが　ついに　みを　むすびました。",
    });
}

std::string IText::GUIDE_BATTLE_LOSE_TITLE() const {
    return pick({
        "You were lazy on shopping! NO!",
        "쇼핑을 게을리하셨군요! 안 됩니다!",
        "You were lazy on shopping! NO!",
    });
}

std::string IText::GUIDE_BATTLE_LOSE() const {
    return pick({
        "Lazy girl cannot be the Glimmora.\r"
        "You must go shopping on a regular basis!",
        "게으른 사람은 글리모라가 될 수 없습니다.\r"
        "쇼핑은 꾸준히 하셔야 합니다!",
        "なまけものは　グリモーラに　なれません。\r"
        "ショッピングは　こまめに　しましょう！",
    });
}

std::string IText::BATTLE_ERROR() const {
    return pick({
        "Error occurred while brining the game data.",
        "게임 데이터를 가져오는 중 오류가 발생했습니다.",
        "データの　よみこみちゅうに　エラーが　おきました。",
    });
}

std::string IText::BATTLE_AGAIN() const {
    return pick({
        "Wanna bet again?",
        "한 번 더 도전할까요?",
        "もういちど　しょうぶする？",
    });
}

// Magic Counting

std::string IText::GUIDE_ORDER_TITLE() const {
    return pick({
        "It's the Magic Counting Day.",
        "오늘은 매직 카운팅 데이입니다.",
        "マジックカウンティングの　ひです。",
    });
}

// The length of a round comes in as `seconds`, so the texts follow a change of it: for 60 the
// Korean opens with 60초 동안. The promise of gold equal to the score stands in the English and
// Korean only. All three tie the magic items to the week's fortune.
std::string IText::GUIDE_ORDER(int seconds) const {
    return withValues(pick({
                          "Press the number starting with 1 for {} seconds.\r"
                          "The one who achieves the highest scored by the due date will receive a big prize money.\r"
                          "You need luck as much as skills.\r"
                          "If you are lucky this week, you will have more chances to use magic items such as bombs.\r"
                          "Big News! Remember that you will receive as much gold as you score in each game!",
                          "{}초 동안 1부터 차례대로 숫자를 누르세요.\r"
                          "게임마다 얻은 점수만큼 골드를 드립니다.\r"
                          "이번 주 운세가 좋으면 폭탄 같은\r"
                          "매직 아이템을 쓸 기회가 많아집니다.\r"
                          "한 주의 1등에게는 상금이 주어집니다.\r\r"
                          "세계 1등에 도전해 보세요!",
                          "{}びょうかん、1からじゅんばんに　すうじを\r"
                          "タッチしてください。\r"
                          "しめきりまでに　いちばん　たかい　てんすうを\r"
                          "だした　ひとが　しょうきんを　もらえます。\r"
                          "うんが　よい　しゅうは　ばくだんなどの\r"
                          "マジックアイテムが　でやすく　なります。\r"
                          "せかいいちを　めざしましょう！",
                      }),
                      seconds);
}

std::string IText::GUIDE_ORDER_FINISH_TITLE() const {
    return "Good Luck!";
}

// The week allowed for claiming the prize is spelled out in each text and has to match the rule
// that is applied. The English uses the typographic apostrophe ’, which is not ASCII, so the font
// needs that character as well.
std::string IText::GUIDE_ORDER_FINISH() const {
    return pick({
        "You can keep playing Magic Counting\r"
        "until the due date.\r"
        "If you’re still top-ranked by then,\r"
        "the prize money is yours. It must be claimed\r"
        "within 1 week of winning.\r"
        "So mind the due date whenever you play,\r"
        "and don’t forget to claim your prize.",
        "매직 카운팅은 마감일까지\r"
        "계속 참가하실 수 있습니다.\r"
        "마감 때까지 상위권을 지키시면\r"
        "상금을 받게 됩니다. 단, 상금은\r"
        "우승 후 1주일 안에 받으셔야 합니다.\r"
        "참가하실 때마다 마감일을 확인하시고\r"
        "상금 받는 것도 잊지 마세요.",
        "マジックカウンティングは　しめきりまで\r"
        "なんどでも　さんか　できます。\r"
        "さいごまで　トップを　まもれば\r"
        "しょうきんが　もらえます。ただし\r"
        "うけとりは　１しゅうかん　いないです。\r"
        "しめきりの　かくにんと\r"
        "しょうきんの　うけとりを　おわすれなく。",
    });
}

std::string IText::ORDER_SUB() const {
    return pick({
        "Press the number starting from 1! Utilize your magic items such as bombs and clocks!",
        "1부터 차례대로 숫자를 누르세요! 폭탄, 시계 같은 매직 아이템을 활용하세요!",
        "１から　じゅんに　タッチ！　ばくだんや　とけいも　つかおう！",
    });
}

std::string IText::ORDER_PRIZE() const {
    return pick({
        "Cash\r"
        "Prize",
        "캐쉬\r"
        "상금",
        "キャッシュ\r"
        "しょうきん",
    });
}

// Stays English and uses the ordinal form of the week, an English device that the Korean and
// Japanese sentences cannot use; ORDER_TITLE_LASTWEEK passes the bare number for those.
std::string IText::ORDER_TITLE(int week) const {
    return fmt::format("The {} Magic Counting", StringUtil::getOrdinalNumber(week));
}

// Passes one week in two forms: {0} is the ordinal string, which the English uses, and {1} the
// number, which the Korean and Japanese put before their own counters. For week 3 the Korean opens
// with 3차. Each pattern ignores the form it does not name.
std::string IText::ORDER_TITLE_LASTWEEK(int week) const {
    return withValues(pick({
                          "The {0} winners!",
                          "{1}차 우승자 상금받기",
                          "{1}かい　ゆうしょうしゃ　リスト",
                      }),
                      StringUtil::getOrdinalNumber(week), week);
}

// Picks the largest unit that is exceeded and rounds down, so 172799 seconds still read as 1 day.
// The tests are strict: 86400 gives 24 hours and 3600 gives 60 minutes, not 1 day or 1 hour.
std::string IText::ORDER_TIME(int seconds) const {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    constexpr int DAY = 24 * HOUR;
    if (seconds > DAY) {
        return withValues(pick({"Close : {} day", "마감 : {}일", "しめきり : {} day"}), seconds / DAY);
    }
    if (seconds > HOUR) {
        return withValues(pick({"Close : {} hour", "마감 : {}시간", "しめきり : {} hour"}), seconds / HOUR);
    }
    // An hour or less is shown in minutes: 3600 seconds give 60 and 59 give 0. `double{MINUTE}`
    // makes the division a real one, so that `floor` does the rounding. From zero up the result
    // equals integer division, but -30 gives -1 where integer division would give 0.
    const auto minutes = static_cast<int>(std::floor(seconds / double{MINUTE}));
    return withValues(pick({"Close : {}min.", "마감 : {}분", "しめきり : {} min"}), minutes);
}

// Only the English has a placeholder. In Korean and Japanese fmt leaves the ordinal unused, so one
// call serves all three.
std::string IText::ORDER_NODATA(int week) const {
    return withValues(pick({
                          "The {} magic counting is under way.",
                          "시합이 아직 진행중입니다.",
                          "しめきりひはまだです。",
                      }),
                      StringUtil::getOrdinalNumber(week));
}

std::string IText::ORDER_BUTTON_LASTWEEK() const {
    return pick({
        "Get the prize money",
        "지난 주 상금받기",
        "せんしゅうのしょうきん",
    });
}

// The counterpart of ORDER_BUTTON_LASTWEEK, for the way from last week's prizes to the present
// ranking. The Japanese label just says back, so it fits only where the ranking is the page to
// return to.
std::string IText::ORDER_BUTTON_RANK() const {
    return pick({
        "The present ranking",
        "현재 랭킹 보기",
        "もどる",
    });
}

// The prize of 300 cash is part of the text, written as ３００ in full-width digits in the Japanese.
// No value is passed in, so another prize means three edits here.
std::string IText::ORDER_NODATA_LASTWEEK() const {
    return pick({
        "Win a 300 cash prize in the magic counting!",
        "매직 카운팅에서 300 캐쉬 상금에 도전하세요!",
        "しょうきん　３００キャッシュを　ねらおう！",
    });
}

std::string IText::ORDER_NODATA_RANK() const {
    return pick({
        "You're the 1st challenger!",
        "첫 번째 도전자입니다!",
        "You're the 1st challenger!",
    });
}

// Fly catching

std::string IText::GUIDE_GAME_TITLE() const {
    return pick({
        "Ah, what the...!",
        "아니, 이런...!",
        "ああ、なんと　いうことでしょう！",
    });
}

// Ends in a question and states the terms: pay by the number of flies caught, but only after all 3
// stages. The stage count is fixed in each translation, as a full-width ３ in the Japanese.
std::string IText::GUIDE_GAME() const {
    return pick({
        "These flies are getting on my nerves!\r"
        "Miss, could you possibly catch them for me?\r"
        "I will give you an allowance\r"
        "according to the number you catch.\r"
        "But you must go through all 3 stages.\r\r"
        "Will you do it?",
        "파리들 때문에 신경이 쓰여 견딜 수가 없군요!\r"
        "아가씨께서 좀 잡아 주시겠습니까?\r"
        "잡으신 파리의 수에 따라\r"
        "용돈을 드리겠습니다.\r"
        "단, 3단계를 모두 통과하셔야 합니다.\r\r"
        "해 보시겠습니까?",
        "ハエが　きに　なって　しかたが　ありません！\r"
        "おじょうさま、つかまえて　くださいませんか。\r"
        "つかまえた　かずに　おうじて\r"
        "おこづかいを　さしあげます。\r"
        "ただし　３ステージ　クリアが　じょうけんです。\r\r"
        "おねがい　できますか？",
    });
}

std::string IText::GUIDE_GAME_WIN() const {
    return pick({
        "Thanks for helping, Miss!",
        "도와주셔서 감사합니다, 아가씨!",
        "たすかりました、おじょうさま！",
    });
}

// Stops at the dots and takes no argument: the count of missed flies is not part of the text and
// has to be shown next to it.
std::string IText::GUIDE_GAME_LOSE() const {
    return pick({
        "The numbers of flies you missed...",
        "놓치신 파리의 수는...",
        "にがした　ハエの　かずは...",
    });
}

std::string IText::GUIDE_GAME_CUTOFF() const {
    return pick({
        "Try harder next time.",
        "다음에는 조금 더 힘내 주세요.",
        "つぎは　もっと　がんばりましょう。",
    });
}

// Cleaning

std::string IText::GUIDE_CLEAN() const {
    return pick({
        "You cleaned your room all by yourself, my lady?\r"
        "Forgive me, but I find that hard to believe.\r"
        "If you really did,\r"
        "I will gladly give you some money.\r"
        "May I go and check it now?",
        "아가씨께서 직접 방을 청소하셨다고요?\r"
        "죄송하지만 믿기가 어렵군요.\r"
        "정말로 청소를 하셨다면\r"
        "기꺼이 용돈을 드리겠습니다.\r"
        "지금 가서 확인해 봐도 되겠습니까?",
        "ごじぶんで　おへやを　そうじ　なさった？\r"
        "しつれいながら、しんじられません。\r"
        "もし　ほんとうでしたら\r"
        "よろこんで　おこづかいを　さしあげます。\r"
        "いまから　みに　いっても　よろしいですか？",
    });
}

std::string IText::CLEAN_SUB() const {
    return pick({
        "Before the butler comes in, you must clean them.",
        "집사가 들어오기 전에 모두 치워야 해요.",
        "しつじが　くるまえに　ぜんぶ　かたづけよう。",
    });
}

std::string IText::CLEAN_BUTTON_START() const {
    return pick({
        "Start",
        "시작",
        "スタート",
    });
}

std::string IText::CLEAN_TIP() const {
    return pick({
        "Drag the item to the location where the finger is pointing.",
        "손가락이 가리키는 곳으로 물건을 끌어다 놓으세요.",
        "ゆびが　さす　ばしょへ　ものを　はこんでね。",
    });
}

std::string IText::GUIDE_CLEAN_WIN() const {
    return pick({
        "I am proud of your cleanliness, my lady.",
        "이렇게 깔끔하시다니 자랑스럽습니다, 아가씨.",
        "おみごとです。ほこらしく　おもいます。",
    });
}

// Two lines, an empty line and a verdict, against the single line of GUIDE_CLEAN_WIN. Space that
// is shared by the two outcomes has to be measured by this one.
std::string IText::GUIDE_CLEAN_LOSE() const {
    return pick({
        "I didn't realize there were so many strange stuff\r"
        "in your room, my lady.\r\r"
        "I am so disappointed.",
        "아가씨 방에 이상한 물건이\r"
        "이렇게 많을 줄은 몰랐습니다.\r\r"
        "정말 실망입니다.",
        "おじょうさまの　おへやに　こんなに\r"
        "へんな　ものが　あるとは...\r\r"
        "がっかり　いたしました。",
    });
}

// Price game

std::string IText::GUIDE_COORDI_TITLE() const {
    return pick({
        "Shopping Sense Training",
        "쇼핑 감각 트레이닝",
        "ショッピングセンス　トレーニング",
    });
}

// The percent sign needs no escape: the text goes through `pick` alone, and fmt would treat only
// braces as special. The prize is worded as a possibility, while COORDI_INTRO promises an item for
// success.
std::string IText::GUIDE_COORDI() const {
    return pick({
        "To be the Glimmora, the top 1%,\r"
        "you need a keen eye for shopping.\r"
        "Try some mock shopping\r"
        "within the price range I give you.\r"
        "Do well, and a luxurious item may be yours for free.\r\r"
        "Would you like to train now?",
        "상위 1%의 글리모라가 되시려면\r"
        "날카로운 쇼핑 안목이 필요합니다.\r"
        "제가 정해 드리는 가격대에 맞춰\r"
        "모의 쇼핑을 해 보세요.\r"
        "성공하면 명품을 무료로 얻을 수도 있습니다.\r\r"
        "지금 훈련하시겠습니까?",
        "トップ１%の　グリモーラに　なるには\r"
        "ものを　みる　めが　ひつようです。\r"
        "きめられた　よさんの　なかで\r"
        "ショッピングの　れんしゅうを　しましょう。\r"
        "ごうかな　アイテムが　もらえるかも　しれません。\r\r"
        "いま　トレーニング　なさいますか？",
    });
}

// The 4 items are the choices that COORDI_STEP1 to COORDI_STEP4 ask for in turn: hair, costume,
// shoes, accessory. A further choice needs a step text of its own and a new number in each
// translation here.
std::string IText::COORDI_INTRO() const {
    return pick({
        "Choose 4 items in the right price range\r"
        "before the time runs out! You will\r"
        "receive a fashion item when succeed.",
        "시간이 다 되기 전에 가격대에 맞는\r"
        "아이템 4개를 고르세요!\r"
        "성공하면 패션 아이템을 드립니다.",
        "じかんないに　よさんに　あう\r"
        "アイテムを　４つ　えらぼう！\r"
        "せいこうすると　アイテムが　もらえるよ。",
    });
}

std::string IText::COORDI_STEP1() const {
    return pick({
        "Choose a hair.",
        "헤어를 고르세요.",
        "ヘアを　えらんでね。",
    });
}

std::string IText::COORDI_STEP2() const {
    return pick({
        "Choose a costume.",
        "의상을 고르세요.",
        "いしょうを　えらんでね。",
    });
}

std::string IText::COORDI_STEP3() const {
    return pick({
        "Choose a pair of shoes.",
        "구두를 고르세요.",
        "くつを　えらんでね。",
    });
}

std::string IText::COORDI_STEP4() const {
    return pick({
        "Choose an accessory.",
        "액세서리를 고르세요.",
        "アクセサリーを　えらんでね。",
    });
}

std::string IText::COORDI_FINISH() const {
    return pick({
        "Check the selection then tap the confirm button.",
        "고른 아이템을 살펴보고 확인 버튼을 누르세요.",
        "よければ　けっていボタンを　おしてね。",
    });
}

std::string IText::COORDI_LOSE() const {
    return pick({
        "Better luck\r"
        "next time~",
        "다음 기회를\r"
        "노려 보세요~",
        "また　こんど\r"
        "がんばってね～",
    });
}

std::string IText::COORDI_REWARD() const {
    return pick({
        "Congratulations!",
        "상금을 획득하였습니다.",
        "Congratulations!",
    });
}

// City shopping

std::string IText::SHOP_LIST() const {
    // Sets the goal, all items found, for which SHOP_SEARCH_TODAY gives the thanks. The Japanese
    // line names the goal only and leaves the VIP gifts out.
    return pick({
        "Find all items through each city and receive VIP gifts.",
        "도시마다 모든 아이템을 찾고 VIP 선물을 받으세요.",
        "すべての　アイテムを　みつけよう！",
    });
}

std::string IText::SHOP_SEARCH_TODAY() const {
    return pick({
        "Here are some gifts for searching\r"
        "all of the items in our shop.",
        "저희 매장의 아이템을 모두 찾아 주셔서\r"
        "감사의 선물을 준비했습니다.",
        "おみせの　アイテムを　ぜんぶ　みつけた\r"
        "おれいの　プレゼントです。",
    });
}

std::string IText::SHOP_BUY_COMPLETE() const {
    return pick({
        "Delivering item to your Dressing Room.",
        "아이템을 드레스 룸으로 배송합니다.",
        "ドレスルームへ　おとどけします。",
    });
}

std::string IText::TITLE_BUY_FAILURE() const {
    return "Purchase Failed";
}

// Parties and followers

std::string IText::GUIDE_PARTY() const {
    // Explains entry by dress code first and then the reward for finding a match.
    // GUIDE_PARTY_DENIED, an English exclamation in each language, does not repeat the rule, so
    // this is the text that has to make it clear.
    return pick({
        "You can only attend the party\r"
        "that matches with your Dress Code.\r"
        "If you find a person with same Dress Code,\r"
        "your followers will grow and you can get funds.\r"
        "The higher the Dress Code, the better.",
        "파티는 아가씨의 드레스 코드에\r"
        "맞는 곳에만 입장하실 수 있습니다.\r"
        "드레스 코드가 같은 사람을 찾으면\r"
        "팔로워가 늘고 후원금도 받게 됩니다.\r"
        "드레스 코드는 높을수록 좋습니다.",
        "ドレスコードに　あう　パーティーにだけ\r"
        "さんか　することが　できます。\r"
        "おなじ　ドレスコードの　ひとを　みつけると\r"
        "フォロワーが　ふえ、しきんも　もらえます。\r"
        "ドレスコードは　たかいほど　ゆうりです。",
    });
}

std::string IText::GUIDE_PARTY_DENIED() const {
    return "Dress Code? Oh, my God!";
}

// Names the button by its label, OK in English, 받기 in Korean and うけとる in Japanese, so it depends
// on those labels. It gives no target number, so the thresholds can change without touching it.
std::string IText::FOLLOW_MESSAGE() const {
    return pick({
        "OK button will be activated as you get certain number of followers.",
        "팔로워가 목표 수에 이르면 받기 버튼이 활성화됩니다.",
        "フォロワーが　あつまると「うけとる」ボタンが　おせます。",
    });
}

// The club

std::string IText::GUIDE_CLUB_TITLE() const {
    return pick({
        "Showtime! Enjoy clubbing!",
        "Showtime! 클럽에서 마음껏 즐기세요!",
        "Showtime! クラブで  あそぼう！",
    });
}

// The rumour about the crown prince prepares the wager that CLUB_WELCOME offers, and
// ENDING_PRINCESS takes it up again. Another word for the prince here would have to be carried
// into those texts too.
std::string IText::GUIDE_CLUB() const {
    return pick({
        "A good rest is like a sip of fresh nectar.\r"
        "Why not go to the club, feel the beat\r"
        "and meet some interesting people?\r\r"
        "Oh, and this is only a rumor, Miss,\r"
        "but they say the crown prince\r"
        "is often seen there.",
        "좋은 휴식은 달콤한 꿀 한 모금과 같지요.\r"
        "클럽에 가서 비트에 몸을 맡기고\r"
        "재미있는 사람들도 만나 보세요.\r\r"
        "아, 그리고 이건 소문입니다만,\r"
        "그 클럽에 황태자께서\r"
        "자주 나타나신다고 합니다.",
        "よい　きゅうそくは　あまい　みつの　ようなもの。\r"
        "クラブで　ビートに　みを　まかせ、\r"
        "たのしい　ひとたちと　であいましょう。\r\r"
        "そうそう、これは　うわさですが、\r"
        "あの　クラブには　おうじさまが\r"
        "よく　いらっしゃる　そうですよ。",
    });
}

// Sets the terms: 3 gentlemen, one of them the prince, and 100,000 gold. The sum is written out
// with its comma, here and in CLUB_ACCEPT, CLUB_CONGRATULATIONS and CLUB_GAMEOVER, though not in
// each translation there. It does not come in as a value, so another sum means finding each of
// these places.
std::string IText::CLUB_WELCOME() const {
    return pick({
        "You are one attractive woman.\r\r"
        "I want to propose you the 100,000 gold challenge.\r\r"
        "There are 3 gentlemen in the club.\r"
        "Find out who is the crown prince\r"
        "and I shall give you 100,000 gold.\r\r"
        "Interested?",
        "정말 매력적인 분이시군요.\r\r"
        "100,000 골드가 걸린 내기를 제안하고 싶습니다.\r\r"
        "이 클럽에는 3명의 신사가 있습니다.\r"
        "그중 누가 황태자인지 알아내면\r"
        "100,000 골드를 드리지요.\r\r"
        "관심 있으신가요?",
        "なんて　みりょくてきな　かただ。\r\r"
        "100,000 ゴールドの　かけを　しませんか。\r\r"
        "この　クラブには　３にんの　しんしが　います。\r"
        "だれが　おうじさまか　あてられたら\r"
        "100,000 ゴールドを　さしあげましょう。\r\r"
        "いかがです？",
    });
}

// The answer to a yes. The English and Korean make the emblem of the prince the proof to be shown;
// the Japanese tells of a proposal that reveals who he is. All three set the same limit, the 100
// days, so that deadline has to stay in step among them.
std::string IText::CLUB_ACCEPT() const {
    return pick({
        "Deal! You are a bold one indeed.\r\r"
        "Collect love symbols by dating 3 men\r"
        "in the club within 100 days.\r\r"
        "After collecting all the right love symbols,\r"
        "you will be given the emblem of the crown prince.\r\r"
        "Show me the emblem within 100 days,\r"
        "and I will give you 100,000 Gold.",
        "좋습니다! 역시 대담한 분이시군요.\r\r"
        "100일 안에 클럽의 세 남자와 데이트하며\r"
        "사랑의 증표를 모으세요.\r\r"
        "올바른 증표를 모두 모으면\r"
        "황태자의 문장을 받게 됩니다.\r\r"
        "100일 안에 그 문장을 보여 주시면\r"
        "100,000 골드를 드리겠습니다.",
        "きまりだ！　じつに　だいたんな　かただ。\r\r"
        "クラブの　３にんと　デートして\r"
        "あいの　しるしを　あつめて　ください。\r\r"
        "しるしを　すべて　あつめると　プロポーズされ、\r"
        "かれの　しょうたいが　わかります。\r\r"
        "ただし　１００にちが　おわるまえに\r"
        "プロポーズされなければ　なりません。",
    });
}

std::string IText::CLUB_DENIED() const {
    return pick({
        "I didn't think you were this timid.\r\r"
        "Everyone has their own fear.\r\r"
        "However, if you can't overcome that fear,\r"
        "your life will stay the same.\r\r"
        "In case you change your mind,\r"
        "come to see me anytime!",
        "이렇게 소심한 분인 줄은 몰랐군요.\r\r"
        "누구에게나 두려움은 있습니다.\r\r"
        "하지만 그 두려움을 이겨 내지 못하면\r"
        "인생은 늘 제자리일 뿐이지요.\r\r"
        "혹시 마음이 바뀌면\r"
        "언제든 저를 찾아오세요!",
        "そんなに　おくびょうな　かただとは。\r\r"
        "だれにでも　こわいものは　あります。\r\r"
        "でも　それを　のりこえなければ\r"
        "じんせいは　かわりませんよ。\r\r"
        "きが　かわったら\r"
        "いつでも　あいに　きてください！",
    });
}

// Only the English opens with a headline that names the sum, followed by an empty line. The Korean
// and Japanese begin with the recognition of the prince and speak of the promised prize without an
// amount.
std::string IText::CLUB_CONGRATULATIONS() const {
    return pick({
        "You Won 100,000 Gold\r\r"
        "You knew who was the crown prince.\r"
        "As I promised, I will give you the reward.\r\r"
        "I may have lost this time, but next time,\r"
        "I shall be the one who is victorious.",
        "누가 황태자인지 알아내셨군요.\r"
        "약속대로 상금을 드리겠습니다.\r\r"
        "이번에는 제가 졌지만\r"
        "다음에는 반드시 제가 이길 겁니다.",
        "だれが　おうじさまか　みぬきましたね。\r"
        "やくそくどおり\r"
        "しょうきんを　さしあげましょう。\r"
        "こんかいは　わたしの　まけですが、\r"
        "つぎは　かならず　かって　みせますよ。",
    });
}

// For a date who was not the prince, which is also the premise of ENDING_HOUSEKEEPER. It points to
// the restart of the 100 days as the next chance, so it presumes that the wager can be made again
// then.
std::string IText::CLUB_GAMEOVER() const {
    return pick({
        "Your date was not the crown prince.\r"
        "Thus I can't give you 100,000 gold.\r"
        "Well, don't be so sad.\r"
        "Come back later when your 100 days restart.",
        "당신의 데이트 상대는 황태자가 아니었습니다.\r"
        "그러니 100,000 골드는 드릴 수 없군요.\r"
        "너무 슬퍼하지는 마세요.\r"
        "100일이 다시 시작되면 또 찾아오시죠.",
        "あなたの　あいては　おうじさまでは　なかった。\r"
        "100,000 ゴールドは　さしあげられません。\r"
        "まあ、そう　おちこまないで。\r"
        "つぎの　１００にちに　また　どうぞ。",
    });
}

// One of three introductions, and the longest: five lines here, four in CLUB_INTRO_RYAN and three
// in CLUB_INTRO_JOSH, in each language. Space that is shared by them has to suit this one.
std::string IText::CLUB_INTRO_CHRIS() const {
    return pick({
        "I like you.\r"
        "But that doesn’t mean\r"
        "that I love you.\r"
        "If you want my love,\r"
        "then get my heart first!",
        "난 네가 마음에 들어.\r"
        "그렇다고 널\r"
        "사랑한다는 건 아니야.\r"
        "내 사랑을 원한다면\r"
        "먼저 내 마음을 얻어 봐!",
        "きみの　ことは　すきだよ。\r"
        "でも　あいしてるって\r"
        "わけじゃない。\r"
        "ぼくの　あいが　ほしいなら\r"
        "まず　こころを　つかんで！",
    });
}

std::string IText::CLUB_INTRO_RYAN() const {
    return pick({
        "Wanna play Cup Shuffle?\r"
        "Guess the correct cup with the ball.\r"
        "I love it when\r"
        "women can play games!",
        "컵 셔플 한 판 어때?\r"
        "공이 든 컵을 맞혀 봐.\r"
        "난 게임을 잘하는\r"
        "여자가 정말 좋더라!",
        "カップシャッフル　しない？\r"
        "ボールの　カップを　あててね。\r"
        "ゲームが　うまい　ひとって\r"
        "だいすきなんだ！",
    });
}

std::string IText::CLUB_INTRO_JOSH() const {
    return pick({
        "You have a beautiful body.\r"
        "I think you can fire up\r"
        "my physical desire.",
        "정말 멋진 몸매인걸.\r"
        "너라면 내 열정에\r"
        "불을 붙일 수 있겠어.",
        "すてきな　スタイルだね。\r"
        "きみなら　おれの　ハートに\r"
        "ひを　つけられそうだ。",
    });
}

std::string IText::CLUB_MENT_CHRIS() const {
    return pick({
        "Guess what\r"
        "I like.",
        "내가 뭘 좋아하는지\r"
        "맞혀 봐.",
        "ぼくの　すきなもの\r"
        "あててみて。",
    });
}

// Hide and seek

std::string IText::SEEK_INTRO() const {
    return pick({
        "Isn't it too wasteful\r"
        "to just stay at home\r"
        "in this wonderful weather?\r\r"
        "Wanna go out?",
        "이렇게 날씨가 좋은데\r"
        "집에만 있기에는\r"
        "너무 아깝지 않아?\r\r"
        "우리 밖에 나갈까?",
        "こんなに　いい　てんきなのに\r"
        "いえに　いるなんて\r"
        "もったいないと　おもわない？\r\r"
        "いっしょに　でかけようよ。",
    });
}

// Greets in English whatever the language. The name is an argument, so braces in it are printed as
// they are and cannot upset the pattern.
std::string IText::getSeekTitle(std::string_view name) const {
    return fmt::format("Hi, {}!", name);
}

std::string IText::SEEK_TITLE() const {
    return pick({
        "Let's play tag!",
        "술래잡기하자!",
        "かくれんぼ　しよう！",
    });
}

// The 30 seconds are part of the text, written as ３０ in the Japanese, and not a placeholder as in
// GUIDE_ORDER. The time limit and this text therefore have to be changed together. The time lost
// for a wrong pick is mentioned without an amount.
std::string IText::SEEK_AND_HIDE() const {
    return pick({
        "I will hide and you have to find me!\r"
        "If you find me in 30 seconds,\r"
        "I will give you a gift.\r"
        "If you find a wrong person\r"
        "your time will decrease, so watch out!",
        "내가 숨을 테니까 나를 찾아 봐!\r"
        "30초 안에 찾아내면\r"
        "선물을 줄게.\r"
        "엉뚱한 사람을 고르면\r"
        "시간이 줄어드니까 조심해!",
        "ぼくが　かくれるから　さがしてね！\r"
        "３０びょう　いないに　みつけたら\r"
        "プレゼントを　あげる。\r"
        "ちがう　ひとを　えらぶと\r"
        "じかんが　へるから　きをつけて！",
    });
}

std::string IText::SEEK_WIN() const {
    return pick({
        "I knew you would find me!\r"
        "I will always be within your reach.\r"
        "Here's a gift as promised.",
        "네가 찾아낼 줄 알았어!\r"
        "난 언제나 네 곁에 있을 거야.\r"
        "자, 약속한 선물이야.",
        "みつけて　くれると　おもってた！\r"
        "ぼくは　いつも　きみの　そばに　いるよ。\r"
        "はい、やくそくの　プレゼント。",
    });
}

std::string IText::SEEK_LOSE() const {
    return pick({
        "You couldn't find me...\r"
        "I am really disappointed.\r"
        "Please find me next time.",
        "나를 찾지 못했구나...\r"
        "정말 서운한걸.\r"
        "다음에는 꼭 찾아 줘.",
        "みつけて　くれなかったね...\r"
        "ほんとうに　ざんねんだよ。\r"
        "つぎは　きっと　みつけてね。",
    });
}

// Lessons

std::string IText::GUIDE_LESSON_LANGUAGE() const {
    // Close in meaning to LESSON_LANGUAGE, but a text of its own with other wording in each
    // language, so a correction to one does not reach the other. The language it asks about is the
    // one to be learned, not `_language`, in which the prompt itself is shown.
    return pick({
        "Choose the language for your lesson.",
        "공부할 언어를 선택해 주세요.",
        "べんきょうする　ことばを　えらんで　ください。",
    });
}

std::string IText::LESSON_LANGUAGE() const {
    return pick({
        "Choose a language for a lesson.",
        "수업에서 배울 언어를 선택하세요.",
        "レッスンの　ことばを　えらんで　ください。",
    });
}

std::string IText::LESSON_DIRECTION() const {
    return pick({
        "Choose your Lesson.",
        "레슨을 선택하세요.",
        "レッスンを　えらんで　ください。",
    });
}

std::string IText::LESSON_LISTEN_AND_REPEAT() const {
    return pick({
        "Listen to a native speaker and repeat.",
        "원어민의 발음을 듣고 따라 해 보세요.",
        "はつおんを　きいて　くりかえしましょう。",
    });
}

std::string IText::LESSON_QUIZ() const {
    return pick({
        "Choose a picture that matches a description.",
        "설명에 맞는 그림을 고르세요.",
        "せつめいに　あう　えを　えらびましょう。",
    });
}

std::string IText::LESSON_PUZZLE() const {
    return pick({
        "Tap the shinning spelling card in the right order.",
        "반짝이는 철자 카드를 순서대로 누르세요.",
        "ひかる　カードを　じゅんばんに　おしましょう。",
    });
}

// Here the picture leads to the word, the reverse of LESSON_QUIZ, where a description leads to the
// picture. With the two swapped, the player would be told to look for the wrong kind of answer.
std::string IText::LESSON_SUMMARY() const {
    return pick({
        "Choose the word matches the picture, translation and voice.",
        "그림과 뜻, 소리에 맞는 단어를 고르세요.",
        "えと　いみと　こえに　あう　ことばを　えらびましょう。",
    });
}

std::string IText::LESSON_ERROR() const {
    return pick({
        "This lesson could not be loaded.",
        "레슨을 불러오지 못했습니다.",
        "レッスンを　よみこめませんでした。",
    });
}

// Friend battle

std::string IText::GUIDE_CLOUD_TITLE() const {
    return pick({
        "Lady! You need more energy?",
        "아가씨! 에너지가 더 필요하세요?",
        "エネルギーが　ひつようですか？",
    });
}

// Promises energy and cash for a win and ends in a question, so the player needs a way to decline.
// The rewards are named without amounts, which leaves the text valid when these change.
std::string IText::GUIDE_CLOUD() const {
    return pick({
        "Win a fashion battle against your friends,\r"
        "and your energy is recharged for free.\r"
        "You will even receive cash as a bonus.\r"
        "The more friends you have, the better.\r"
        "Do you want to start a fashion battle with your friends now?",
        "친구와의 패션 배틀에서 이기면\r"
        "에너지를 무료로 충전할 수 있습니다.\r"
        "보너스로 캐쉬까지 받게 되지요.\r"
        "친구는 많을수록 좋습니다.\r"
        "지금 친구 배틀을 시작하시겠습니까?",
        "ともだちとの　ファッションバトルに　かつと\r"
        "エネルギーが　むりょうで　かいふく　します。\r"
        "ボーナスの　キャッシュも　もらえます。\r"
        "ともだちは　おおいほど　おとくです。\r"
        "いま　フレンドバトルを　はじめますか？",
    });
}

std::string IText::GUIDE_WEEK_TITLE() const {
    return "Weekly Report";
}

std::string IText::GUIDE_WEEK_TEXT1() const {
    return pick({
        "The result of friend battle ranking that happened last week came out.",
        "지난주 친구 배틀의 랭킹 결과가 나왔습니다.",
        "せんしゅうの　フレンドバトルの　けっかです。",
    });
}

std::string IText::GUIDE_WEEK_TEXT2() const {
    return pick({
        "A new week has begun.\r"
        "Challenge again to reach the top place.",
        "새로운 한 주가 시작되었습니다.\r"
        "1등을 향해 다시 도전해 보세요.",
        "あたらしい　しゅうが　はじまりました。\r"
        "また　トップを　めざしましょう。",
    });
}

// For a player without battles last week. GUIDE_WEEK_TEXT1 announces a result from that week, so
// the two texts exclude each other.
std::string IText::GUIDE_WEEK_NODATA() const {
    return pick({
        "You didn't do Friend Battle last week!\r"
        "Go for your life!",
        "지난주에는 친구 배틀을 하지 않으셨군요!\r"
        "이번 주에는 힘껏 도전해 보세요!",
        "せんしゅうは　バトルを　しませんでしたね！\r"
        "こんしゅうは　がんばりましょう！",
    });
}

// Gold and energy shops

std::string IText::TITLE_BUY_COMPLETE() const {
    return "Purchase Completed";
}

// `StringUtil::setNotation` turns the amount into a string before the pattern sees it, so the
// placeholder receives finished text and a number format inside the braces would not work. The
// three methods after this one do the same.
std::string IText::addedGold(int amount) const {
    return withValues(pick({
                          "{} gold has increased.",
                          "골드가 {} 만큼\r"
                          "증가하였습니다.",
                          "{} ゴールドが\r"
                          "ぞうか　しました。",
                      }),
                      StringUtil::setNotation(amount));
}

// Differs from `addedGold` and `addedStamina` only in the noun, in each language. A change of
// phrasing or line breaks has to be repeated in the others to keep them alike.
std::string IText::addedBill(int amount) const {
    return withValues(pick({
                          "{} cash has increased.",
                          "캐쉬가 {} 만큼\r"
                          "증가하였습니다.",
                          "{} キャッシュが\r"
                          "ぞうか　しました。",
                      }),
                      StringUtil::setNotation(amount));
}

std::string IText::addedStamina(int amount) const {
    return withValues(pick({
                          "{} energy has increased.",
                          "에너지가 {} 만큼\r"
                          "증가하였습니다.",
                          "{} エネルギーが\r"
                          "ぞうか　しました。",
                      }),
                      StringUtil::setNotation(amount));
}

// Reports a higher limit and not a refill, so it is worded apart from `addedStamina`. The English
// and Japanese show the amount on a line of its own, such as ( + 5 ), while the Korean puts it
// inside the sentence.
std::string IText::addedMaxStamina(int amount) const {
    return withValues(pick({
                          "Max energy increased.\r"
                          "( + {} )",
                          "에너지 최대치가 {} 만큼\r"
                          "증가되었습니다.",
                          "エネルギー さいだいちが\r"
                          " ぞうか しました。\r"
                          "( + {} )",
                      }),
                      StringUtil::setNotation(amount));
}

// Free charge and adverts

std::string IText::TITLE_FREE_CHARGE() const {
    return "Free Charge!";
}

// The English names no currency and reads exactly like `freeChargeBill`; only the Korean and
// Japanese tell gold from cash. Calling the wrong one of the pair therefore goes unnoticed in
// English.
std::string IText::freeCharge(int gold) const {
    return withValues(pick({
                          "Tap OK  and, {} will be added.",
                          "OK 버튼을 누르시면, {} 골드가 적립됩니다.",
                          "OK ボタンをおすと {} ゴールドが\r"
                          "　つみたてされます。",
                      }),
                      StringUtil::setNotation(gold));
}

std::string IText::freeChargeBill(int cash) const {
    return withValues(pick({
                          "Tap OK  and, {} will be added.",
                          "OK 버튼을 누르시면, {} 캐쉬가 적립됩니다.",
                          "OK ボタンをおすと {} キャッシュが\r"
                          "　つみたてされます。",
                      }),
                      StringUtil::setNotation(cash));
}

// Says that nothing at all is on offer. BIZ_OVERUSED is the other case, where one item is used up
// and another banner can still be tapped. The English ’ is not ASCII here either.
std::string IText::NOAD() const {
    return pick({
        "There’s no offer available now.\r"
        "Please visit later.",
        "지금은 참여할 수 있는 이벤트가 없습니다.\r"
        "나중에 다시 방문해 주세요.",
        "げんざい こうこくがないです。\r"
        "こんど また りようしてください。",
    });
}

std::string IText::BIZ_OVERUSED() const {
    return pick({
        "Selected item has exceeded the usage limits.\r"
        "Please tap a different banner.",
        "선택하신 항목은 이용 한도를 초과했습니다.\r"
        "다른 배너를 눌러 주세요.",
        "この　こうこくは　もう　つかえません。\r"
        "ほかの　バナーを　おして　ください。",
    });
}

// Endings and gallery

std::string IText::ENDING_IDLE() const {
    // The story for id 0, which `endingIndex` also gives to unknown ids, so it has to make sense
    // for a player without any special success. The stories stand in the order of the title
    // tables' rows, from this one at 0 to ENDING_PRESIDENT at 11.
    return pick({
        "100 days went by in a blink.\r"
        "No job, no plans, no alarm clock.\r"
        "I live nice and easy on instant noodles.\r"
        "Well, tomorrow is another day... right?",
        "100일이 눈 깜짝할 사이에 지나갔어요.\r"
        "직장도, 계획도, 알람 시계도 없죠.\r"
        "라면을 먹으며 느긋하게 살고 있어요.\r"
        "뭐, 내일은 내일의 해가 뜨겠죠?",
        "１００にちは　あっというまだった。\r"
        "しごとも　よていも　めざましも　なし。\r"
        "カップめんで　のんびり　くらしてるの。\r"
        "まあ、あしたが　あるよね？",
    });
}

// Goes with row 1 of the title tables. It says outright that the man from the club was no prince,
// which sets it against ENDING_PRINCESS in row 10: the two cannot both be true of one run.
std::string IText::ENDING_HOUSEKEEPER() const {
    return pick({
        "I married the man I met at the club.\r"
        "He was no prince, but he treats me like a queen.\r"
        "Now we run a little bar together.\r"
        "It may not be a glamorous life,\r"
        "but every night ends with a toast for two.",
        "클럽에서 만난 그 사람과 결혼했어요.\r"
        "황태자는 아니지만 저를 여왕처럼 아껴 줘요.\r"
        "지금은 둘이서 작은 바를 운영하고 있죠.\r"
        "화려한 삶은 아닐지 몰라도\r"
        "매일 밤 둘만의 건배로 하루를 마쳐요.",
        "クラブで　であった　かれと　けっこんしたの。\r"
        "おうじさまじゃ　ないけど　やさしい　ひと。\r"
        "いまは　ふたりで　ちいさな　バーを　やってるわ。\r"
        "はなやかでは　ないけれど、\r"
        "まいばん　ふたりで　かんぱい　するの。",
    });
}

// Goes with row 2. The story looks back on lessons taken, so it fits a player who did study during
// the 100 days.
std::string IText::ENDING_TEACHER() const {
    return pick({
        "All those lessons paid off:\r"
        "now I teach foreign languages.\r"
        "It is a much harder job than I thought.\r"
        "But when my students' eyes light up,\r"
        "I feel like the brightest star in the room.",
        "열심히 공부한 보람이 있었어요.\r"
        "이제 저는 외국어를 가르친답니다.\r"
        "생각보다 훨씬 힘든 일이에요.\r"
        "그래도 학생들의 눈이 반짝일 때면\r"
        "제가 가장 빛나는 별이 된 기분이에요.",
        "べんきょうした　かいが　あって、\r"
        "いまは　がいこくごを　おしえているの。\r"
        "おもったより　ずっと　たいへんな　しごと。\r"
        "でも　せいとの　めが　かがやくと\r"
        "わたしまで　うれしく　なるわ。",
    });
}

std::string IText::ENDING_SHOP() const {
    return pick({
        "Everyone kept asking where I got my clothes,\r"
        "so I opened an online clothing store.\r"
        "I am the buyer, the model and the packer.\r"
        "The orders pile up faster than I can sleep,\r"
        "and I would not have it any other way.",
        "다들 제 옷을 어디서 샀냐고 묻길래\r"
        "아예 온라인 쇼핑몰을 열었어요.\r"
        "바이어도, 모델도, 포장 담당도 저예요.\r"
        "잠잘 틈도 없이 주문이 쌓이지만\r"
        "이보다 행복할 수는 없답니다.",
        "どこで　かったの？って　よく　きかれるから\r"
        "ふくの　ネットショップを　ひらいたの。\r"
        "しいれも　モデルも　はっそうも　わたし。\r"
        "ねるひまも　ないほど　いそがしいけど\r"
        "とっても　しあわせよ。",
    });
}

// Goes with row 4, the party planner. ENDING_WEDDING in row 5 is the similar one that follows, so
// the two are easy to mix up when the ids are assigned.
std::string IText::ENDING_PARTY() const {
    return pick({
        "I went to so many parties\r"
        "that I ended up throwing them myself.\r"
        "The music, the flowers, the dress code:\r"
        "every detail passes through my hands.\r"
        "I am proud to make nights no one forgets.",
        "파티란 파티는 다 다니다 보니\r"
        "어느새 직접 파티를 열게 되었어요.\r"
        "음악과 꽃, 드레스 코드까지\r"
        "모든 것이 제 손을 거치죠.\r"
        "잊지 못할 밤을 만드는 제가 자랑스러워요.",
        "パーティーに　かよいつめて\r"
        "きづけば　ひらく　がわに　なっていたの。\r"
        "おんがくも　おはなも　ドレスコードも\r"
        "ぜんぶ　わたしが　きめるのよ。\r"
        "わすれられない　よるを　つくるのが　じまんなの。",
    });
}

std::string IText::ENDING_WEDDING() const {
    return pick({
        "I plan the happiest day of people's lives.\r"
        "One look at a bride,\r"
        "and I know just the dress for her.\r"
        "As for my own wedding...\r"
        "I am saving the best plan for last.",
        "저는 누군가의 가장 행복한 날을 준비해요.\r"
        "신부를 한 번 보기만 해도\r"
        "꼭 맞는 드레스가 떠오르죠.\r"
        "제 결혼식은 언제냐고요?\r"
        "최고의 계획은 마지막까지 아껴 두려고요.",
        "じんせいで　いちばん　しあわせな　ひを　つくるの。\r"
        "はなよめを　ひとめ　みれば\r"
        "にあう　ドレスが　わかるわ。\r"
        "わたしの　けっこんしき？\r"
        "さいこうの　プランは　とってあるの。",
    });
}

std::string IText::ENDING_DIPLOMAT() const {
    return pick({
        "Languages, manners and a flawless outfit:\r"
        "it turns out that is what diplomacy takes.\r"
        "Paris today, New York tomorrow.\r"
        "I speak for my country all over the world,\r"
        "and I always do it in style.",
        "외국어와 매너, 그리고 완벽한 옷차림.\r"
        "알고 보니 외교에 필요한 전부였어요.\r"
        "오늘은 파리, 내일은 뉴욕.\r"
        "전 세계를 누비며 나라를 대표해요.\r"
        "물론 언제나 멋진 모습으로요.",
        "ことばと　マナーと　かんぺきな　よそおい。\r"
        "それが　がいこうの　ひけつだったの。\r"
        "きょうは　パリ、あしたは　ニューヨーク。\r"
        "くにの　かおとして　せかいを　とびまわるわ。\r"
        "もちろん　いつも　おしゃれにね。",
    });
}

// Goes with row 7. Like the ending title in Korean, the story speaks of a luxury brand, while the
// gallery's Korean title says only fashion designer.
std::string IText::ENDING_DESIGNER() const {
    return pick({
        "I am the chief designer of a luxury brand.\r"
        "All that shopping gave me an eye for beauty.\r"
        "So I earn my money from shopping,\r"
        "and I spend my money on shopping.\r"
        "Could life be any more perfect?",
        "저는 명품 브랜드의 수석 디자이너예요.\r"
        "수많은 쇼핑이 제 안목을 키워 주었죠.\r"
        "쇼핑 덕분에 돈을 벌고\r"
        "그 돈으로 또 쇼핑을 해요.\r"
        "이보다 완벽한 인생이 있을까요?",
        "わたしは　ブランドの　しゅせきデザイナー。\r"
        "ショッピングが　センスを　みがいて　くれたの。\r"
        "ショッピングで　かせいで\r"
        "ショッピングに　つかう。\r"
        "こんなに　すてきな　じんせいって　ある？",
    });
}

std::string IText::ENDING_CEO() const {
    return pick({
        "I turned my 100 days into a game,\r"
        "and now I run a game company.\r"
        "My best deals are never made at a desk:\r"
        "I meet all the right people at parties.\r"
        "So you see, partying is work!",
        "저의 100일을 게임으로 만들었더니\r"
        "어느새 게임 회사의 대표가 되었어요.\r"
        "중요한 계약은 책상에서 이뤄지지 않아요.\r"
        "필요한 인맥은 모두 파티에서 만나죠.\r"
        "그러니까 파티도 일이라고요!",
        "わたしの　１００にちを　ゲームに　したら\r"
        "だいヒットして　しゃちょうに　なったの。\r"
        "だいじな　はなしは　オフィスでは　きまらない。\r"
        "じんみゃくは　パーティーで　つくるものよ。\r"
        "だから　パーティーも　しごとなの！",
    });
}

// Goes with row 9. It says that the Superstar Contest was won and builds the film career on that,
// so it is true only for a player who won it.
std::string IText::ENDING_STAR() const {
    return pick({
        "After I won the Superstar Contest,\r"
        "the phone never stopped ringing.\r"
        "Now I am a movie actress,\r"
        "and the red carpet is my runway.\r"
        "Shall I sign that for you?",
        "슈퍼스타 콘테스트에서 우승한 뒤로\r"
        "전화벨이 쉴 새 없이 울렸어요.\r"
        "이제 저는 영화배우가 되었고\r"
        "레드 카펫이 저의 런웨이랍니다.\r"
        "사인 한 장 해 드릴까요?",
        "スーパースターコンテストで　かってから\r"
        "でんわが　なりやまなかったの。\r"
        "いまでは　えいがの　しゅえんじょゆう。\r"
        "レッドカーペットが　わたしの　ランウェイよ。\r"
        "サイン、してあげましょうか？",
    });
}

// Goes with row 10. It is the happy outcome of the club's story: the man turned out to be the
// crown prince, as in CLUB_CONGRATULATIONS.
std::string IText::ENDING_PRINCESS() const {
    return pick({
        "The man who won my heart was the crown prince,\r"
        "and the whole country came to our wedding.\r"
        "My dressing room is a wing of the palace.\r"
        "And so we lived happily,\r"
        "and I went shopping, ever after.",
        "제 마음을 가져간 그 사람은 황태자였고\r"
        "온 나라가 우리의 결혼을 축복했어요.\r"
        "이제 궁전 한 채가 통째로 제 드레스 룸이죠.\r"
        "그리하여 저는 오래오래\r"
        "행복하게 쇼핑하며 살았답니다.",
        "わたしが　こいした　かれは　おうじさま。\r"
        "くにじゅうが　けっこんを　いわって　くれたの。\r"
        "おしろの　はんぶんが　わたしの　ドレスルーム。\r"
        "こうして　いつまでも　しあわせに\r"
        "ショッピングを　して　くらしましたとさ。",
    });
}

// Goes with row 11, the last valid id. An ending added after it needs a story, a row in both
// tables and a higher ENDING_COUNT; without the last, its id falls back to 0.
std::string IText::ENDING_PRESIDENT() const {
    return pick({
        "I gave my best to everything I did,\r"
        "and the people chose me as their president.\r"
        "Carrying a whole country is no easy task:\r"
        "my hair has already turned grey.\r"
        "Luckily, silver goes with everything.",
        "모든 일에 최선을 다했더니\r"
        "국민들이 저를 대통령으로 뽑아 주었어요.\r"
        "한 나라를 짊어지는 건 쉬운 일이 아니네요.\r"
        "벌써 머리가 하얗게 세어 버렸어요.\r"
        "다행히 은발은 어떤 옷에나 잘 어울리죠.",
        "なんでも　ぜんりょくで　やってきたら\r"
        "だいとうりょうに　えらばれたの。\r"
        "くにを　せおうのは　たいへんね。\r"
        "かみも　すっかり　しろく　なったわ。\r"
        "でも　シルバーは　どんな　ふくにも　にあうのよ。",
    });
}

// Looks the id up in a table that is built when compiling; `static constexpr` keeps one copy for
// all calls. The rows stand in id order and must match those of `getGalleryTitle`: id 9 gives the
// movie star in both, while 12 falls back to row 0. Moving a row gives existing ids another ending
// without any error.
std::string IText::getEndingTitle(int id) const {
    static constexpr std::array<Translations, ENDING_COUNT> TITLES{{
        {"I became a Bum.", "전 백수가 되었습니다.", "わたしは　ニートに　なりました。"},
        {"I became an ordinary Housewife.", "전 평범한 주부가 되었습니다.", "へいぼんな　しゅふに　なりました。"},
        {"I became a Teacher.", "전 선생님이 되었습니다.", "わたしは　せんせいに　なりまいた。"},
        {"I became an E-shop Owner.", "전 쇼핑몰 운영자가 되었어요.", "ふくやの　しゃちょうに　なりました。"},
        {"I became a Party Planner.", "전 파티 플래너가 되었어요.", "わたしは　パーティープランナーになりました。"},
        {"I became a Wedding Planner.", "전 웨딩 플래너가 되었어요.", "ウェディングプラナーになりました。"},
        {"I became a Diplomat.", "전 외교관이 되었습니다.", "わたしは　がいこうかんに　なりました。"},
        {"I became a Chief Designer.", "명품 브랜드 수석 디자이너랍니다!", "しゅせき　デザイナーになりました。"},
        {"I became a Game Company CEO.", "게임회사 CEO가 되었습니다.", "ゲームかいしゃの　ＣＥＯになりました。"},
        {"I became a famous Movie Star.", "유명한 영화배우가 되었답니다.", "ゆうめいな　はいゆうに　なりました。"},
        {"I became the Crown Princess.", "전 황태자비가 되었습니다.", "プリンセスになりました。"},
        {"I became the President.", "전 대통령이 되었습니다.", "だいとうりょうに　なりました。"},
    }};
    return pick(TITLES.at(endingIndex(id)));
}

std::string IText::ENDING_BUTTON() const {
    return pick({
        "Create a different destiny",
        "다른 운명 만들기",
        "リースタート",
    });
}

// Promises that items and ability survive the new start. REBORN gives the precise list, so the two
// texts have to agree with each other and with what the reset keeps.
std::string IText::ENDING_BUTTON_TEXT() const {
    return pick({
        "If you want to create a new destiny\r"
        "while maintaining the current\r"
        "items and ability, tap here.",
        "지금의 아이템과 능력을 그대로 간직한 채\r"
        "새로운 운명을 만들고 싶다면\r"
        "여기를 누르세요.",
        "いまの　アイテムと　のうりょくの　まま\r"
        "あたらしい　うんめいを　つくるなら\r"
        "ここを　おしてね。",
    });
}

std::string IText::TITLE_REBORN() const {
    return pick({
        "Turn back the hands of time",
        "과거로 돌아가기",
        "かこにかえる。",
    });
}

// Lists what the reset spares: energy, its maximum, items, cash, gold and the level. The day goes
// back to 1 and the rest is cleared. A value that is newly kept or newly cleared has to be entered
// here in each language.
std::string IText::REBORN() const {
    return pick({
        "Except for energy, max energy, items, cash, and gold,\r"
        "all process will be reset.\r"
        "You will be starting from day 1.\r"
        "(Level stays the same.)",
        "에너지, 최대 에너지, 아이템, 캐쉬, 골드를 제외한\r"
        "모든 진행 상황이 초기화됩니다.\r"
        "첫째 날부터 다시 시작합니다.\r"
        "(레벨은 그대로 유지됩니다.)",
        "エネルギーと　その　さいだいち、アイテム、\r"
        "キャッシュ、ゴールド　いがいは　リセットされ、\r"
        "１にちめから　やりなおします。\r"
        "(レベルは　そのままです。)",
    });
}

// Short forms of the titles for the same ids as in `getEndingTitle`. The compiler checks the
// number of rows through ENDING_COUNT but not their order, so id 6 is the diplomat in both tables
// only as long as they are edited together.
std::string IText::getGalleryTitle(int id) const {
    static constexpr std::array<Translations, ENDING_COUNT> TITLES{{
        {"Bum", "백수", "フリーター"},
        {"Housewife", "주부", "しゅふ"},
        {"Teacher", "선생님", "せんせい"},
        {"e-Shop Owner", "쇼핑몰 운영자", "ネットショップのオーナー"},
        {"Party Planner", "파티 플래너", "パーティープランナー"},
        {"Wedding Planner", "웨딩 플래너", "ウェディングプランナー"},
        {"Diplomat", "외교관", "がいこうかん"},
        {"Chief Designer", "패션 디자이너", "デザイナー"},
        {"CEO", "게임회사 CEO", "CEO"},
        {"Movie Star", "할리우드 스타", "はいゆう"},
        {"Crown Princess", "황태자비", "プリンセス"},
        {"President", "대통령", "だいとうりょう"},
    }};
    // An id out of range shows the title of row 0 here too, so the text alone does not tell an
    // unknown ending from ending 0.
    return pick(TITLES.at(endingIndex(id)));
}

}  // namespace glimmora
