// The Hub client library against the stand-in service, through real loopback sockets: sign-in both ways,
// refused answers, token refresh and revocation, paging, faults, downloads and the cache.
#include "platform/hubclient/hub_client.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/hubclient/model_file_check.h"
#include "tests/platform/hubclient/hub_test_service.h"

namespace kelvaro {
namespace {

using hub::HubErrorKind;
using hub::ListKind;
using testing::HubTestService;

TEST(HubSignIn, LoopbackRedirectSignsInAndTheAccountIsTheService) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->HasStoredAccount());
    EXPECT_FALSE(client->AccessTokenExpired());
    const auto account = client->api().Account();
    ASSERT_TRUE(account) << account.error().message;
    EXPECT_EQ(account->id, "1000000000000000001");
    EXPECT_EQ(account->name, "Aoi Fake");
    EXPECT_EQ(service.service().Stats().codeExchanges, 1);
}

TEST(HubSignIn, TypedCodeFromTheOutOfBandPageSignsIn) {
    HubTestService service({}, "urn:ietf:wg:oauth:2.0:oob");
    service.UseBrowser("follow");
    auto client = service.OpenClient();
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->Credential().UsesTypedCode());
    std::string shownUrl;
    hub::SignInSteps steps;
    steps.showUrl = [&](const std::string& url) { shownUrl = url; };
    steps.askCode = [&]() -> std::optional<std::string> { return service.WaitForCode(); };
    const auto signedIn = client->SignIn(steps);
    ASSERT_TRUE(signedIn) << signedIn.error().message;
    EXPECT_NE(shownUrl.find("code_challenge_method=S256"), std::string::npos);
    EXPECT_NE(shownUrl.find("redirect_uri=urn%3Aietf%3Awg%3Aoauth%3A2.0%3Aoob"), std::string::npos);
    EXPECT_TRUE(client->api().Account());
}

TEST(HubSignIn, AnswerWithAnotherStateIsRefusedAndNothingIsStored) {
    HubTestService service;
    service.UseBrowser("wrong-state");
    auto client = service.OpenClient();
    ASSERT_TRUE(client);
    const auto signedIn = client->SignIn({});
    ASSERT_FALSE(signedIn);
    EXPECT_EQ(signedIn.error().kind, HubErrorKind::SignInRefused);
    EXPECT_NE(signedIn.error().message.find("wrong state"), std::string::npos) << signedIn.error().message;
    EXPECT_FALSE(client->HasStoredAccount());
    EXPECT_EQ(service.service().Stats().codeExchanges, 0);  // the code was never sent to the service
}

TEST(HubSignIn, TypedCodeThatTheServiceDoesNotKnowIsRefused) {
    HubTestService service({}, "urn:ietf:wg:oauth:2.0:oob");
    service.UseBrowser("follow");
    auto client = service.OpenClient();
    ASSERT_TRUE(client);
    hub::SignInSteps steps;
    steps.askCode = [&]() -> std::optional<std::string> {
        service.WaitForCode();  // the page was shown; the user types something else
        return std::string("not-the-code");
    };
    const auto signedIn = client->SignIn(steps);
    ASSERT_FALSE(signedIn);
    EXPECT_EQ(signedIn.error().kind, HubErrorKind::SignInRefused);
    EXPECT_NE(signedIn.error().message.find("invalid_grant"), std::string::npos) << signedIn.error().message;
}

TEST(HubSession, ExpiredTokenIsRefreshedOnceAndTheRequestGoesThrough) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    service.service().ExpireAccessTokens();  // the service says 401 "access token expired"
    const auto account = client->api().Account();
    ASSERT_TRUE(account) << account.error().message;
    EXPECT_EQ(service.service().Stats().refreshes, 1);
    EXPECT_TRUE(client->api().List(ListKind::Own, 10));
    EXPECT_EQ(service.service().Stats().refreshes, 1);  // the refreshed token is kept and used
}

TEST(HubSession, TokenPastItsStoredExpiryIsRefreshedBeforeUse) {
    fakehub::FakeHubOptions options;
    options.tokenLifetimeSeconds = 10;  // inside the client's margin: expired as soon as it arrives
    HubTestService service(options);
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    const int before = service.service().Stats().apiRequests;
    ASSERT_TRUE(client->api().Account());
    EXPECT_EQ(service.service().Stats().refreshes, 1);
    EXPECT_EQ(service.service().Stats().apiRequests, before + 1);  // no 401 round trip
}

TEST(HubSession, RevokedSignInIsReleasedAndSigningInAgainWorks) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    service.service().RevokeAllTokens();
    const auto account = client->api().Account();
    ASSERT_FALSE(account);
    EXPECT_EQ(account.error().kind, HubErrorKind::SignInRequired);
    EXPECT_FALSE(client->HasStoredAccount());
    const auto next = client->api().List(ListKind::Hearts, 10);
    ASSERT_FALSE(next);
    EXPECT_EQ(next.error().kind, HubErrorKind::NotSignedIn);

    ASSERT_TRUE(client->SignIn({}));  // back through the browser
    EXPECT_TRUE(client->api().Account());
    EXPECT_EQ(service.service().Stats().codeExchanges, 2);
}

TEST(HubSession, SignInWithAStoredRefreshTokenSkipsTheBrowser) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    service.UseBrowser("wrong-state");  // a browser sign-in would now fail
    ASSERT_TRUE(client->SignIn({}));
    EXPECT_EQ(service.service().Stats().codeExchanges, 1);
    EXPECT_EQ(service.service().Stats().refreshes, 1);
}

TEST(HubSession, SignOutRevokesAtTheServiceAndForgetsTheTokens) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->SignOut());
    EXPECT_EQ(service.service().Stats().revocations, 1);
    EXPECT_FALSE(client->HasStoredAccount());
    EXPECT_EQ(client->api().Account().error().kind, HubErrorKind::NotSignedIn);
}

TEST(HubSession, StoredSignInBelongsToItsServiceOnly) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    hub::HubClientOptions other = service.ClientOptions();
    other.hubUrl = "http://localhost:" + std::to_string(service.service().Port());  // another origin
    auto elsewhere = service.OpenClient(other);
    ASSERT_TRUE(elsewhere);
    EXPECT_FALSE(elsewhere->HasStoredAccount());
    EXPECT_EQ(elsewhere->api().Account().error().kind, HubErrorKind::NotSignedIn);
}

TEST(HubLists, PagesAreFollowedToTheEndAndIdsStayExact) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    struct Case {
        ListKind kind;
        std::size_t expected;
    };
    for (const Case& c :
         {Case{ListKind::Own, 3}, Case{ListKind::Hearts, 25}, Case{ListKind::StaffPicks, 30}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::vector<std::string> ids;
        auto page = client->api().List(c.kind, 10);
        int pages = 0;
        while (page) {
            ++pages;
            for (const auto& model : page->models) ids.push_back(model.id);
            if (page->nextHref.empty()) break;
            page = client->api().NextPage(c.kind, *page);
        }
        ASSERT_TRUE(page) << page.error().message;
        EXPECT_EQ(ids.size(), c.expected);
        EXPECT_EQ(pages, static_cast<int>((c.expected + 9) / 10));
        std::vector<std::string> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "a model came twice";
    }
    // 2^53 + 1 becomes 2^53 in a double: the id must come back as it was sent.
    const auto picks = client->api().List(ListKind::StaffPicks, 1);
    ASSERT_TRUE(picks);
    ASSERT_EQ(picks->models.size(), 1u);
    EXPECT_EQ(picks->models[0].id, "9007199254740993");
    const auto detail = client->api().Detail("9007199254740993");
    ASSERT_TRUE(detail) << detail.error().message;
    EXPECT_EQ(detail->model.id, "9007199254740993");
    EXPECT_EQ(detail->model.publisher.id, "1000000000000000001");
}

TEST(HubLists, NextLinkToAnotherOriginIsNotFollowed) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    service.service().InjectFault(fakehub::Fault::ForeignNextLink);
    const auto page = client->api().List(ListKind::Hearts, 10);
    ASSERT_TRUE(page);
    ASSERT_NE(page->nextHref.find("elsewhere.invalid"), std::string::npos);
    const int before = service.service().Stats().apiRequests;
    const auto next = client->api().NextPage(ListKind::Hearts, *page);
    ASSERT_FALSE(next);
    EXPECT_EQ(next.error().kind, HubErrorKind::BadAnswer);
    EXPECT_EQ(service.service().Stats().apiRequests, before);
}

TEST(HubFaults, ServerErrorAndRateLimitAreReportedClearly) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    service.service().InjectFault(fakehub::Fault::ServerError);
    const auto failed = client->api().Account();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, HubErrorKind::ServerError);
    EXPECT_EQ(failed.error().status, 500);
    EXPECT_NE(failed.error().message.find("500"), std::string::npos) << failed.error().message;
    EXPECT_TRUE(client->api().Account());  // the fault was for one request

    service.service().InjectFault(fakehub::Fault::RateLimit);
    const auto limited = client->api().Account();
    ASSERT_FALSE(limited);
    EXPECT_EQ(limited.error().kind, HubErrorKind::RateLimited);
    EXPECT_EQ(limited.error().retryAfterSeconds, 2);
    EXPECT_NE(limited.error().message.find("try again in 2 seconds"), std::string::npos)
        << limited.error().message;
    // Until Retry-After has passed, requests wait without reaching the service.
    const int before = service.service().Stats().apiRequests;
    const auto waiting = client->api().Account();
    ASSERT_FALSE(waiting);
    EXPECT_EQ(waiting.error().kind, HubErrorKind::RateLimited);
    EXPECT_EQ(service.service().Stats().apiRequests, before);
}

TEST(HubFaults, RateLimitEndsWhenRetryAfterHasPassed) {
    HubTestService service;
    std::int64_t now = hub::SystemClock()();
    hub::HubClientOptions options = service.ClientOptions();
    options.clock = [&now] { return now; };
    service.UseBrowser("follow");
    auto client = service.OpenClient(options);
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->SignIn({}));
    service.service().InjectFault(fakehub::Fault::RateLimit);
    ASSERT_FALSE(client->api().Account());
    now += 1;
    EXPECT_EQ(client->api().Account().error().kind, HubErrorKind::RateLimited);
    now += 1;
    EXPECT_TRUE(client->api().Account());
}

TEST(HubFaults, SlowServiceTimesOutWithAClearError) {
    fakehub::FakeHubOptions options;
    options.slowMilliseconds = 2500;
    HubTestService service(options);
    hub::HubClientOptions clientOptions = service.ClientOptions();
    service.UseBrowser("follow");
    clientOptions.requestTimeoutSeconds = 1;
    auto client = service.OpenClient(clientOptions);
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->SignIn({}));
    service.service().InjectFault(fakehub::Fault::Slow);
    const auto slow = client->api().Account();
    ASSERT_FALSE(slow);
    EXPECT_EQ(slow.error().kind, HubErrorKind::Network);
    EXPECT_NE(slow.error().message.find("did not answer within 1 seconds"), std::string::npos)
        << slow.error().message;
}

TEST(HubDownload, ModelArrivesWithoutCredentialsAtTheFileHostAndIsCached) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    const std::string id = service.service().Catalogue().models[4].id;
    std::vector<float> progress;
    const auto model = client->downloader().Download(id, [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(model) << model.error().message;
    EXPECT_FALSE(model->fromCache);
    EXPECT_EQ(hub::CheckModelFile(model->bytes), "");
    EXPECT_EQ(model->license.modelId, id);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(service.service().Stats().fileRequests, 1);
    EXPECT_EQ(service.service().Stats().fileRequestsWithCredentials, 0);

    const auto again = client->downloader().Download(id, {});
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->fromCache);
    EXPECT_EQ(again->bytes, model->bytes);
    EXPECT_EQ(service.service().Stats().fileRequests, 1);
}

TEST(HubDownload, TruncatedFileIsRefusedAndNotCached) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    const auto& model = service.service().Catalogue().models[5];
    service.service().InjectFault(fakehub::Fault::TruncatedDownload);
    const auto truncated = client->downloader().Download(model.id, {});
    ASSERT_FALSE(truncated);
    EXPECT_EQ(truncated.error().kind, HubErrorKind::Download);
    EXPECT_NE(truncated.error().message.find("damaged"), std::string::npos) << truncated.error().message;
    EXPECT_FALSE(client->cache().Contains(model.id, model.versionId));
    const auto whole = client->downloader().Download(model.id, {});
    ASSERT_TRUE(whole) << whole.error().message;
    EXPECT_FALSE(whole->fromCache);
    EXPECT_EQ(service.service().Stats().fileRequests, 2);
}

TEST(HubDownload, DownloadOverTheSizeLimitIsRefused) {
    HubTestService service;
    hub::HubClientOptions options = service.ClientOptions();
    options.download.maxBytes = 1000;
    service.UseBrowser("follow");
    auto client = service.OpenClient(options);
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->SignIn({}));
    const auto& model = service.service().Catalogue().models[6];
    const auto refused = client->downloader().Download(model.id, {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, HubErrorKind::Download);
    EXPECT_FALSE(client->cache().Contains(model.id, model.versionId));
}

TEST(HubDownload, CacheOfTenDropsTheLeastRecentlyUsedOfEleven) {
    HubTestService service;
    auto client = service.SignedInClient();
    ASSERT_TRUE(client);
    const auto& models = service.service().Catalogue().models;
    for (std::size_t i = 0; i < 10; ++i) ASSERT_TRUE(client->downloader().Download(models[i].id, {}));
    ASSERT_TRUE(client->downloader().Download(models[0].id, {})->fromCache);  // 0 is now the most recent
    ASSERT_TRUE(client->downloader().Download(models[10].id, {}));
    EXPECT_EQ(client->cache().Entries().size(), 10u);
    EXPECT_TRUE(client->cache().Contains(models[0].id, models[0].versionId));
    EXPECT_FALSE(client->cache().Contains(models[1].id, models[1].versionId));
    for (std::size_t i = 2; i <= 10; ++i)
        EXPECT_TRUE(client->cache().Contains(models[i].id, models[i].versionId));
    const int files = service.service().Stats().fileRequests;
    EXPECT_FALSE(client->downloader().Download(models[1].id, {})->fromCache);
    EXPECT_EQ(service.service().Stats().fileRequests, files + 1);
}

}  // namespace
}  // namespace kelvaro
