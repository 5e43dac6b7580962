// The plain pages behind the game's links.

#include "server/site/Page.h"

namespace server {
namespace {

// HtmlPage puts the text into the page as it stands, so it must be valid HTML, with characters
// such as & written as entities. A closing bracket followed directly by a double quote would end
// the raw string early.
WebResponse DrawTerms(const Form&) {
    return HtmlPage("Terms of use", R"(
<p>Rollcall is free to play. It runs on your own computer, and so does the server that keeps your progress.</p>
<p>Moonstones, coins, heroes and items exist only in the game and are worth nothing outside it. The store is
make-believe: it shows prices, but never takes money.</p>
<p>If you share a server with others, choose a name and write messages that you would be happy to read yourself.</p>
<p>The game comes as it is, with no warranty.</p>)");
}

WebResponse DrawPrivacy(const Form&) {
    // These paragraphs state what the server stores and where, so a change to the stored data
    // needs a change here too.
    return HtmlPage("Privacy", R"(
<p>The server listens on this computer only and sends nothing to anyone.</p>
<h2>What it keeps</h2>
<p>Your sign-in id and name, a salted hash of your password, your player name and language, your progress, and what
you write to your clan. If the game runs into an error, a report goes to the server's log.</p>
<h2>Removing it</h2>
<p>All of it is in one database file in the game's data folder. Delete that folder and it is gone.</p>)");
}

WebResponse DrawSupport(const Form&) {
    // The answers describe rules that are kept in the game's code, such as how carrots are
    // regained and that an account plays in one window; nothing links the two, so they must be
    // kept in step by hand.
    return HtmlPage("Help", R"(
<h2>Where is my progress kept?</h2>
<p>In the game's data folder. To back it up or move it, close the game and copy the whole folder.</p>
<h2>I am out of carrots</h2>
<p>They grow back with time. You also get some for each new level, and from the carrot farm in the village.</p>
<h2>A stage is too hard</h2>
<p>Fill every slot of your deck, give your heroes the equipment you have found, and replay earlier stages.</p>
<h2>The game says I signed in elsewhere</h2>
<p>An account plays in one window at a time. Sign in again to carry on in this one.</p>)");
}

WebResponse DrawUpdateHelp(const Form&) {
    return HtmlPage("Updating", R"(
<p>Close the game, fetch the newer version into the same folder, and run <code>./play</code> again.</p>
<p>Your progress is kept in the data folder, which an update leaves alone.</p>)");
}

WebResponse DrawCommunity(const Form&) {
    // The level for joining a clan is plain text here and does not follow the game's rules by
    // itself. The link is built like the addresses registered below: the path, then the name as
    // the value of "page".
    return HtmlPage("Community", R"(
<p>Rollcall has no forum: its company is inside the game. From level 25 you can join a clan, chat, swap hero stones
and go to war together.</p>
<p>Looking for a present? Collect your attendance reward every day, and try the
<a href="/gateway.dev?page=code">coupon codes</a>.</p>)");
}

WebResponse DrawPromotion(const Form&) {
    return HtmlPage("Call the roll", R"(
<p>Gather heroes, open three doors each turn, and win back every name that Lord Hush tore from the Great Roll.</p>
<p>You have the full game already: start it with <code>./play</code>.</p>)");
}

WebResponse DrawSurvey(const Form&) {
    return HtmlPage("Survey", "<p>No survey is running on this server. Thank you for wanting to help!</p>");
}

// Constructing a Page is what registers it, so these objects need no further call. The drawers
// here take only the form, which selects the constructor for plain pages: they are drawn without
// the world or the game's turn.
const Page kTerms("/term_kestrane.dev", "term_en", &DrawTerms);
// The same drawer serves both names, so the text is in English under "term" as well.
const Page kKoreanTerms("/term_kestrane.dev", "term", &DrawTerms);
const Page kPrivacy("/term_kestrane.dev", "priv_en", &DrawPrivacy);
const Page kKoreanPrivacy("/term_kestrane.dev", "priv", &DrawPrivacy);
// An empty name means that the address has no "page" value, so this is the page at the root.
const Page kSupport("/", "", &DrawSupport);
const Page kUpdateHelp("/gateway.dev", "updatehelp", &DrawUpdateHelp);
const Page kCommunity("/gateway.dev", "community", &DrawCommunity);
// There is no separate page for the daily reward: it shows the community page, whose last
// paragraph mentions the attendance reward and the coupon codes.
const Page kDailyReward("/gateway.dev", "daily", &DrawCommunity);
const Page kCommunityArticle("/service/community_redirect.en", "", &DrawCommunity);
const Page kSurvey("/survey", "", &DrawSurvey);
// Each pair of path and name must be new, because a second registration of the same pair is
// ignored.
const Page kPromotion("/tobble_promotion.dev", "", &DrawPromotion);

}  // namespace
}  // namespace server
