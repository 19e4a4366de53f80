// The consent pop-up through the title scene: tick boxes, accept-both, the accept sequence leading to
// "Main" once, and the texts and pages by system language.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "settings/AgreeTermsPrivacy.h"
#include "state/GameLinks.h"

namespace ryn {
namespace {

// These tests open the real title scene, wait for the consent pop-up and answer it by tapping. A
// tick is checked both as the box's visible mark and as the stored consent, since the two could
// drift apart. Once both consents are given, a short timed sequence changes the scene, so the
// tests advance time in steps and look at the active scene before and after it. The language is
// set on the device before the scene loads and decides the texts and the pages opened.
class ConsentTest : public test::MenuFixture {
protected:
    // "Init" with the pop-up open (the title's 4 s passed).
    void OpenConsent(const std::string& language = "en") {
        harness_.Device().language = language;
        ASSERT_TRUE(harness_.LoadScene(SceneNames::Init));
        harness_.Advance(4.1);
        ASSERT_TRUE(ConsentShown());
    }
    bool Ticked(const char* check) {
        // The mark is a child object switched on and off. A box without such a child reads as not
        // ticked.
        for (const GameObject* child : harness_.Find(check)->Children()) {
            if (child->Name() == "Tick") return child->ActiveSelf();
        }
        return false;
    }
    std::string TextOf(const char* name) { return harness_.Get<Text>(name)->GetText(); }
    // The fallback of -1 tells a consent never stored from one stored as 0, that is, not given.
    int Terms() { return SecurePlayerPrefs::GetInt(RynData::AgreeTermsOfUse, -1); }
    int Privacy() { return SecurePlayerPrefs::GetInt(RynData::AgreePrivacyPolicy, -1); }
};

TEST_F(ConsentTest, BothBoxesStartEmptyAndTheSecondTickLeadsToMain) {
    OpenConsent();
    EXPECT_FALSE(Ticked("CheckTerms"));
    EXPECT_FALSE(Ticked("CheckPrivacy"));
    ASSERT_TRUE(harness_.Tap("ButtonTerms"));
    EXPECT_TRUE(Ticked("CheckTerms"));
    EXPECT_EQ(Terms(), 1);
    // Longer than the 0.75 s after which the full sequence has reached the next scene below, so
    // one started by a single tick would be noticed.
    harness_.Advance(1);
    EXPECT_EQ(Active(), SceneNames::Init) << "one consent is not enough";
    ASSERT_TRUE(harness_.Tap("ButtonPrivacy"));
    EXPECT_EQ(Privacy(), 1);
    // The boxes are locked once both are ticked, so a consent can't be withdrawn while the
    // sequence runs.
    EXPECT_FALSE(harness_.Get<Button>("ButtonTerms")->interactable);
    harness_.Advance(0.4);
    EXPECT_EQ(Active(), SceneNames::Init) << "the accept sequence waits 0.5 s";
    // 0.4 + 0.35 = 0.75 s in all: the 0.5 s wait plus time for the change of scene.
    harness_.Advance(0.35);
    EXPECT_EQ(Active(), SceneNames::Main);
}

TEST_F(ConsentTest, TickingTwiceEmptiesTheBoxAndWithdrawsTheConsent) {
    OpenConsent();
    harness_.Tap("ButtonTerms");
    harness_.Tap("ButtonTerms");
    EXPECT_FALSE(Ticked("CheckTerms"));
    // The second tap stores 0, so the tick of the other box that follows still leaves one consent
    // missing.
    EXPECT_EQ(Terms(), 0);
    harness_.Tap("ButtonPrivacy");
    harness_.Advance(1);
    EXPECT_EQ(Active(), SceneNames::Init);
}

TEST_F(ConsentTest, AgreeAllRightAfterTheSecondTickChangesTheSceneOnce) {
    OpenConsent();
    const std::size_t clicks = harness_.Audio().shots.size();
    harness_.Tap("ButtonTerms");
    harness_.Tap("ButtonPrivacy");
    // The second tick has already started the sequence, and this tap asks for the scene change
    // again.
    harness_.Tap("AgreeAll");
    EXPECT_EQ(harness_.Audio().shots.size(), clicks + 3) << "a button sound for each";
    EXPECT_TRUE(Ticked("CheckTerms"));
    EXPECT_TRUE(Ticked("CheckPrivacy"));
    harness_.Advance(0.8);
    EXPECT_EQ(Active(), SceneNames::Main);
    // The log line proves that the second request was really made and turned away. Without it, the
    // test would also pass if the button did nothing.
    EXPECT_TRUE(harness_.Logged("is ignored")) << "the second request met a running fade";
}

TEST_F(ConsentTest, TextsAndPagesFollowTheSystemLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* terms;
        const char* privacy;
        const char* read;
        const char* agree;
        const std::string* termsPage;
        const std::string* privacyPage;
    };
    // French stands for a language without texts of its own: it gets the English texts and pages.
    const Case cases[] = {
        {"ko", "시작하기 전에", "이용약관에 동의합니다", "개인정보 보호정책에 동의합니다", "보기", "동의",
         &GameLinks::TermsOfServiceKo, &GameLinks::PrivacyPolicyKo},
        {"en", "Before you play", "Agree to terms of service", "Agree to privacy policy", "Read", "Agree",
         &GameLinks::TermsOfService, &GameLinks::PrivacyPolicy},
        {"fr", "Before you play", "Agree to terms of service", "Agree to privacy policy", "Read", "Agree",
         &GameLinks::TermsOfService, &GameLinks::PrivacyPolicy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        OpenConsent(c.language);
        EXPECT_EQ(TextOf("ConsentTitle"), c.title);
        EXPECT_EQ(TextOf("AgreeTermsText"), c.terms);
        EXPECT_EQ(TextOf("AgreePrivacyText"), c.privacy);
        EXPECT_EQ(TextOf("ReadTermsLabel"), c.read);
        EXPECT_EQ(TextOf("ReadPrivacyLabel"), c.read);
        EXPECT_EQ(TextOf("AgreeAllLabel"), c.agree);
        // A reference to the device's own list, so pages opened later appear in it. It is emptied
        // because the previous language left two entries.
        auto& opened = harness_.Device().openedUrls;
        opened.clear();
        const std::size_t sounds = harness_.Audio().shots.size();
        harness_.Tap("ReadTerms");
        harness_.Tap("ReadPrivacy");
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], Address(*c.termsPage));
        EXPECT_EQ(opened[1], Address(*c.privacyPage));
        EXPECT_EQ(harness_.Audio().shots.size(), sounds) << "reading plays no sound";
        // No consent is given in any round, which also lets the pop-up open again for the next
        // language.
        EXPECT_EQ(Terms(), 0) << "reading changes no consent";
    }
}

}  // namespace
}  // namespace ryn
