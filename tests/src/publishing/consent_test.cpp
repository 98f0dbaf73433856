#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/CustomerServiceCtrl.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/PrivacyText.h"
#include "src/publishing/YinSiZhengCe_GuoNeiView.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using engine::KeyValueStore;

#define NB "\xC2\xA0"

namespace {

constexpr const char* kPage = "PrivacyCanvas/PrivacyPolicyView/Page";
constexpr const char* kPolicy = "PrivacyCanvas/PrivacyPolicyView/Page/content";
constexpr const char* kPersonal = "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View";
constexpr const char* kSwitch = "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/SwitchButton";
constexpr const char* kStart = "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/StartButton";

// The shipped start scene in another edition.
std::string ShippedStart(const std::string& edition, bool guanBi = false) {
  std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/Start.json", std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string from = "\"aDType\": \"Google\"";
  const size_t at = s.find(from);
  if (at != std::string::npos)
    s.replace(at, from.size(),
              "\"aDType\": \"" + edition + "\"" + (guanBi ? ", \"IsGuanBiQuanXian\": true" : ""));
  return s;
}

int PluginCalls(const char* method) { return engine::DesktopPlugin::Get().CountCalls(method); }

class Consent : public ShellNetTest {
 protected:
  bool Shown(const char* path) {
    engine::SceneObject* o = h->Find(path);
    return o && o->ActiveInHierarchy();
  }
  // HonorHaiWai's interstitial shows itself once its advert is in; the child closes it.
  void CloseInterstitial() {
    if (!Shown("Canvas_Start_Honor_overseas/DHInterAD")) return;
    if (auto* ad = h->Find("Canvas_Start_Honor_overseas/DHInterAD")->GetComponent<DHInterAD>(); ad && ad->IsShowing()) {
      h->Seconds(0.6);
      ASSERT_TRUE(h->Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
      h->Seconds(0.6);
    }
  }
  void Start(const std::string& edition, bool guanBi = false) {
    ASSERT_TRUE(h->LoadSceneText("Start", ShippedStart(edition, guanBi)));
    h->Seconds(0.5);
  }
};

}  // namespace

// Every edition's first start and later start, through the parent's taps: which page shows, the
// keys it stores, one start-up, and the permission request by the personalisation switch.
TEST_F(Consent, FirstAndLaterStartByEdition) {
  struct Row {
    const char* edition;
    bool guanBi;
    bool flipSwitch;  // the personalisation switch turned off before "start"
    const char* page;  // "policy", "personal" or "none" on the first start
    int getQuanXian;
  };
  const std::vector<Row> rows = {
      {"Google", false, false, "policy", 0},     {"Oppo", false, false, "policy", 0},
      {"Tencent", false, false, "policy", 0},    {"HonorHaiWai", false, false, "policy", 0},
      {"Honor", false, false, "personal", 1},    {"Honor", false, true, "personal", 0},
      {"Honor", true, false, "none", 0},         {"Vivo", false, false, "personal", 0},
      {"Vivo", false, true, "personal", 0},      {"Vivo", true, false, "none", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.edition) + (r.guanBi ? " guanBi" : "") + (r.flipSwitch ? " switch off" : ""));
    h->Restart();
    KeyValueStore::DeleteAll();
    PointAtServer();
    Start(r.edition, r.guanBi);
    const std::string page(r.page);
    EXPECT_EQ(Shown(kPolicy), page == "policy");
    EXPECT_EQ(Shown(kPersonal), page == "personal");
    // Waiting for the parent: nothing started through the hand-over yet.
    if (page != "none") {
      EXPECT_EQ(PluginCalls("UMengStart"), 0);
      EXPECT_FALSE(KeyValueStore::HasKey("Privacy consent"));
      EXPECT_FALSE(KeyValueStore::HasKey(CustomerServiceCtrl::kSwitchKey));
    }
    if (page == "policy") {
      ASSERT_TRUE(h->Tap(std::string(kPolicy) + "/ComitBtn"));
      h->Seconds(0.3);
    }
    if (page == "personal") {
      EXPECT_TRUE(Shown((std::string(kSwitch) + "/kai").c_str()));
      if (r.flipSwitch) {
        ASSERT_TRUE(h->Tap(kSwitch));
        h->Frame();
        EXPECT_TRUE(Shown((std::string(kSwitch) + "/guan").c_str()));
        EXPECT_EQ(KeyValueStore::GetInt(CustomerServiceCtrl::kSwitchKey, -1), 0);
      }
      ASSERT_TRUE(h->Tap(kStart));
      h->Seconds(0.3);
    }
    h->Seconds(1.5);
    EXPECT_FALSE(Shown(kPage));
    EXPECT_EQ(KeyValueStore::GetInt("Privacy consent", 0), 1);
    if (page == "personal") {
      EXPECT_EQ(KeyValueStore::GetInt(CustomerServiceCtrl::kSwitchKey, -1), r.flipSwitch ? 0 : 1);
    }
    EXPECT_EQ(PluginCalls("UMengStart"), 1);
    EXPECT_EQ(PluginCalls("GetQuanXian"), r.getQuanXian);
    EXPECT_EQ(KeyValueStore::HasKey("权限获取GetQuanXian"), r.getQuanXian == 1);
    EXPECT_FALSE(engine::Device::QuitRequested());

    // A later start: no page, the hand-over at once, no second permission request.
    h->Restart();
    PointAtServer();
    Start(r.edition, r.guanBi);
    EXPECT_FALSE(Shown(kPage));
    h->Seconds(1.5);
    EXPECT_EQ(PluginCalls("UMengStart"), 1);
    EXPECT_EQ(PluginCalls("GetQuanXian"), 0);
  }
}

// Cancel on the policy page quits and stores nothing.
TEST_F(Consent, CancelQuitsAndStoresNothing) {
  for (const char* edition : {"Oppo", "Google"}) {
    SCOPED_TRACE(edition);
    h->Restart();
    KeyValueStore::DeleteAll();
    PointAtServer();
    Start(edition);
    ASSERT_TRUE(Shown(kPolicy));
    ASSERT_TRUE(h->Tap(std::string(kPolicy) + "/CancelBtn"));
    h->Seconds(0.5);
    EXPECT_TRUE(engine::Device::QuitRequested());
    EXPECT_FALSE(KeyValueStore::HasKey("Privacy consent"));
    EXPECT_FALSE(KeyValueStore::HasKey(CustomerServiceCtrl::kSwitchKey));
    EXPECT_EQ(PluginCalls("UMengStart"), 0);
  }
}

// The texts behind the buttons: the domestic one by its link on the policy page, the overseas one
// by the detail button, with the brand's path and the canvas's country.
TEST_F(Consent, PrivacyTextsFetchedByTheirButtons) {
  server.Script("GET", "/port/api/protocal?p_type=1",
                fakestudio::Reply::Json(fakestudio::PrivacyBody("\"success\"", "一 二<br>三")));
  Start("Oppo");
  ASSERT_TRUE(h->Tap(std::string(kPolicy) + "/LinkBtn"));
  ASSERT_TRUE(Until([&] { return server.Hits("/port/api/protocal?p_type=1") == 1; }));
  ASSERT_TRUE(Settle());
  h->Seconds(0.2);
  // The text in the waiting image's place, the scroll content fitted to it.
  auto textShown = [&](const std::string& panel) {
    auto* text = h->Find(panel + "/Scroll/Content/Text")->GetComponent<engine::Text>();
    EXPECT_FALSE(Shown((panel + "/Wait").c_str()));
    EXPECT_FALSE(Shown((panel + "/FailNote").c_str()));
    EXPECT_FLOAT_EQ(h->Find(panel + "/Scroll/Content")->GetTransform()->AsRect()->Height(), text->PreferredHeight() + 150);
    return text->GetText();
  };
  EXPECT_EQ(textShown("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel"), "一\xC2\xA0二\n三\n");

  for (const char* brand : {"Tavelock", "Brisonel", "Quorrin"}) {
    SCOPED_TRACE(brand);
    h->Restart();
    PointAtServer();
    server.ClearRecord();
    std::string scene = ShippedStart("HonorHaiWai");
    const std::string from = "\"companyType\": \"Tavelock\"";
    scene.replace(scene.find(from), from.size(), std::string("\"companyType\": \"") + brand + "\"");
    KeyValueStore::SetInt("Privacy consent", 1);
    ASSERT_TRUE(h->LoadSceneText("Start", scene));
    ASSERT_TRUE(Settle());
    CloseInterstitial();
    h->Seconds(2.5);  // the detail buttons come in
    ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/PrivacyTextBtn"));
    const std::string path = std::string("/v1/api/protocol") + (std::string(brand) == "Brisonel" ? "Brisonel" : "Tavelock");
    ASSERT_TRUE(Until([&] { return To(path).size() == 1; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(To(path)[0].form, (Pairs{{"country", "en-US"}}));
    EXPECT_EQ(To("/v1/api/Protocol").size(), 1u);
    h->Seconds(0.3);
    EXPECT_EQ(textShown("PrivacyCanvas/YinSiZhengCeView/Dim/Panel"), "Terms of " + path.substr(17));
    EXPECT_FALSE(h->Find("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Scroll/Content/Text")->GetComponent<engine::Text>()->supportRichText);
  }
}

// Without an overseas canvas the brand's text still goes out, with the default country.
TEST_F(Consent, OverseasTextWithoutCanvasSendsChineseCountry) {
  KeyValueStore::SetInt("Privacy consent", 1);
  std::string scene = ShippedStart("HonorHaiWai");
  ASSERT_TRUE(h->LoadSceneText("Start", scene));
  // The overseas canvas (and its interstitial) taken out of the scene before it starts.
  engine::DestroyNow(h->Find("Canvas_Start_Honor_overseas"));
  h->Seconds(2.5);
  ASSERT_FALSE(Canvas_Start_Honor_overseas::Instance());
  ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/PrivacyTextBtn"));
  ASSERT_TRUE(Until([&] { return To("/v1/api/protocolTavelock").size() == 1; }));
  EXPECT_EQ(To("/v1/api/protocolTavelock")[0].form, (Pairs{{"country", "zh-CN"}}));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(To("/v1/api/Protocol").empty());
}

// The service panel's switch by taps, kept in the store.
TEST_F(Consent, ServicePanelSwitch) {
  KeyValueStore::SetInt("Privacy consent", 1);
  KeyValueStore::SetInt(CustomerServiceCtrl::kSwitchKey, 0);
  Start("Oppo");
  h->Seconds(2);
  ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/ServiceBtn"));
  h->Seconds(0.6);
  const std::string sw = "PrivacyCanvas/CustomerServiceCtrl/content/SwitchBtn";
  EXPECT_TRUE(Shown((sw + "/guan").c_str()));
  ASSERT_TRUE(h->Tap(sw));
  h->Frame();
  EXPECT_TRUE(Shown((sw + "/kai").c_str()));
  EXPECT_EQ(KeyValueStore::GetInt(CustomerServiceCtrl::kSwitchKey, -1), 1);
  engine::DesktopPlugin::Get().ClearCalls();
  ASSERT_TRUE(h->Tap("PrivacyCanvas/CustomerServiceCtrl/content/Close"));
  h->Seconds(0.6);
  EXPECT_EQ(PluginCalls("HideBanner"), 0);
}

// Server text made plain: one linear pass each, an unclosed "<" or "&" keeps the rest.
TEST(PrivacyTextCleaning, Table) {
  struct Row {
    const char* in;
    const char* overseas;
    const char* domestic;
  };
  const std::vector<Row> rows = {
      {"<p>Hello</p><p>World</p>", "HelloWorld", "Hello\nWorld\n"},
      {"a&nbsp;b&emsp;c&amp;d", "abcd", "a" NB "b&emsp;c&amp;d\n"},
      {"two words<br>third", "two wordsthird", "two" NB "words\nthird\n"},
      {"<b class=x>bold</b> text", "bold text", "bold" NB "text\n"},
      {"keep < this", "keep < this", "keep" NB "<" NB "this\n"},
      {"a<b>c<d", "ac<d", "ac<d\n"},
      {"fish & chips", "fish & chips", "fish" NB "&" NB "chips\n"},
      {"x&y;z&w", "xz&w", "x&y;z&w\n"},
      {"<<b>>", ">", ">\n"},
      {"<br/><br>", "", ""},
      {"", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(PrivacyText::CleanOverseas(r.in), r.overseas);
    EXPECT_EQ(PrivacyText::CleanDomestic(r.in), r.domestic);
  }
  // A long hostile text is cleaned in one pass.
  std::string big;
  for (int i = 0; i < 200000; ++i) big += "<a>&b;";
  big += "<tail";
  EXPECT_EQ(PrivacyText::CleanOverseas(big), "<tail");
}

// Both texts against a hanging server, then a refused one: frames go on while the server holds the
// request and the waiting clock shows; the failure line comes after the time limit, and a note in the
// parent's language takes the clock's place (a clock for ever waits for nothing). The next opening
// waits again, with no note.
TEST_F(Consent, TextsWaitForNothing) {
  auto& net = engine::NetSettings::Get();
  server.Script("GET", "/port/api/protocal?p_type=1", fakestudio::Reply::Hang(fakestudio::Reply::Status(500)));
  server.Script("POST", "/v1/api/protocolTavelock", fakestudio::Reply::Hang(fakestudio::Reply::Status(500)));
  KeyValueStore::SetInt("Privacy consent", 1);
  Start("Google");
  h->Seconds(2.5);
  ASSERT_TRUE(Settle());
  auto* guoNei = YinSiZhengCe_GuoNeiView::Instance();
  for (bool refused : {false, true}) {
    if (refused) {
      net.appListServer = "http://127.0.0.1:9";
      net.adApiServer = "http://127.0.0.1:9";
    }
    for (const char* which : {"domestic", "overseas"}) {
      SCOPED_TRACE(std::string(which) + (refused ? " refused" : " hanging"));
      const std::string panel = std::string(which) == "domestic" ? "PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel"
                                                                 : "PrivacyCanvas/YinSiZhengCeView/Dim/Panel";
      const std::string wait = panel + "/Wait", note = panel + "/FailNote";
      auto open = [&] {
        h->Logs().Clear();
        if (std::string(which) == "domestic") guoNei->Show();
        else ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/PrivacyTextBtn"));
      };
      auto close = [&] {
        server.Release();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(h->Tap(panel + "/Close"));
        h->Seconds(1);
      };
      if (!refused) {
        // No time limit to end it: ten frames once the server holds the request, with it still held.
        net.requestTimeoutSeconds = testsupport::kPatientSeconds;
        open();
        ASSERT_TRUE(Until([&] { return server.Hanging() == 1; }));
        h->Frames(10);
        EXPECT_GE(engine::Http::PendingCount(), 1u);
        EXPECT_EQ(h->Logs().Count("获取数据失败"), 0);
        EXPECT_TRUE(Shown(wait.c_str()));
        EXPECT_FALSE(Shown(note.c_str()));
        close();
      }
      net.requestTimeoutSeconds = 0.4;
      open();
      EXPECT_TRUE(Shown(wait.c_str()));
      EXPECT_FALSE(Shown(note.c_str()));
      ASSERT_TRUE(Until([&] { return h->Logs().Count("获取数据失败") == 1; }));
      EXPECT_EQ(server.Hanging(), refused ? 0 : 1);  // the client's own limit ended it
      EXPECT_FALSE(Shown(wait.c_str()));
      ASSERT_TRUE(Shown(note.c_str()));
      EXPECT_EQ(h->Find(note)->GetComponent<engine::Text>()->GetText(),
                "The privacy policy cannot be shown now. Please connect to the internet and try again.");
      close();
    }
  }
}

// Frames of the shell's views as a parent sees them, saved for a look (shell-*.png beside the test).
TEST_F(Consent, ShotsOfTheShellViews) {
  server.Script("GET", "/port/api/protocal?p_type=1",
                fakestudio::Reply::Json(fakestudio::PrivacyBody(
                    "\"success\"", "<p>隐私政策</p><p>我们重视儿童的隐私。本应用不收集儿童的个人信息。</p>"
                                   "<p>广告由合作方提供，家长可在&nbsp;客服&nbsp;里关闭个性化推荐。</p>")));
  server.Script("POST", "/v1/api/protocolTavelock",
                fakestudio::Reply::Json(fakestudio::ProtocolBody(
                    "200", "<p>Privacy Policy</p><p>We care about children&rsquo;s privacy.&nbsp;This app collects "
                           "no personal data of children.</p><p>Ads come from partners; parents can switch "
                           "personalised ads off under <b>Service</b>.</p>")));
  auto text = [&](const char* path) { return h->Find(path)->GetComponent<engine::Text>()->GetText(); };
  Start("Google");
  EXPECT_TRUE(h->SaveFrame("shell-consent-policy.png"));
  ASSERT_TRUE(h->Tap(std::string(kPolicy) + "/LinkBtn"));
  const char* guoNeiText = "PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Scroll/Content/Text";
  ASSERT_TRUE(Until([&] { return !text(guoNeiText).empty(); }));
  h->Seconds(0.3);
  EXPECT_TRUE(h->SaveFrame("shell-text-domestic.png"));
  ASSERT_TRUE(h->Tap("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Close"));
  ASSERT_TRUE(h->Tap(std::string(kPolicy) + "/ComitBtn"));
  h->Seconds(2.5);
  ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/PrivacyTextBtn"));
  const char* overseasText = "PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Scroll/Content/Text";
  ASSERT_TRUE(Until([&] { return !text(overseasText).empty(); }));
  h->Seconds(0.5);
  EXPECT_TRUE(h->SaveFrame("shell-text-overseas.png"));
  ASSERT_TRUE(h->Tap("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Close"));
  h->Seconds(1.5);
  ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/ServiceBtn"));
  h->Seconds(0.8);
  EXPECT_TRUE(Shown("PrivacyCanvas/CustomerServiceCtrl/content/SwitchBtn"));
  EXPECT_TRUE(h->SaveFrame("shell-service.png"));

  h->Restart();
  KeyValueStore::DeleteAll();
  PointAtServer();
  Start("Honor");
  EXPECT_TRUE(h->SaveFrame("shell-consent-personalisation.png"));

  h->Restart();
  KeyValueStore::DeleteAll();
  PointAtServer();
  KeyValueStore::SetInt("Privacy consent", 1);
  Start("HonorHaiWai");
  ASSERT_TRUE(Until([&] { return DHInterAD::Instance() && DHInterAD::Instance()->IsShowing(); }));
  h->Seconds(0.7);
  EXPECT_TRUE(h->SaveFrame("shell-interstitial.png"));
}

// The brand's privacy page and the plug-in's privacy page by their detail buttons.
TEST_F(Consent, PrivacyPageButtons) {
  for (const char* brand : {"Tavelock", "all"}) {
    SCOPED_TRACE(brand);
    h->Restart();
    PointAtServer();
    KeyValueStore::SetInt("Privacy consent", 1);
    std::string scene = ShippedStart("Oppo");
    const std::string from = "\"companyType\": \"Tavelock\"";
    scene.replace(scene.find(from), from.size(), std::string("\"companyType\": \"") + brand + "\"");
    ASSERT_TRUE(h->LoadSceneText("Start", scene));
    h->Seconds(2.5);
    ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/PrivacyPageBtn"));
    if (std::string(brand) == "all") {
      EXPECT_TRUE(engine::Device::OpenedURLs().empty());
      EXPECT_TRUE(h->Logs().Contains("PrivacyPolicyBtn: no privacy page for this brand"));
    } else {
      ASSERT_EQ(engine::Device::OpenedURLs().size(), 1u);
      EXPECT_EQ(engine::Device::OpenedURLs()[0].rfind("https://", 0), 0u);
    }
    ASSERT_TRUE(h->Tap("Canvas/Detail/group_1_Fade/YinSiBtn"));
    EXPECT_EQ(PluginCalls("ShowYinSi"), 1);
  }
}
