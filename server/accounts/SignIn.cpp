// Registering, signing in, and linking a platform's account to a member.

#include "server/accounts/SignIn.h"

#include <algorithm>

#include "protocol/requests/AccountRequests.h"
#include "server/accounts/NewPlayer.h"
#include "server/frame/Exchange.h"
#include "server/frame/Handler.h"
#include "server/storage/Replies.h"

namespace server {
namespace {

constexpr const char* kGuestMark = "#GUEST#";
constexpr const char* kGuestPrefix = "guest-";
constexpr const char* kLoginRefused = "IDS_ERROR_LOGIN_REFUSED";
constexpr size_t kMaxIdBytes = 256;
constexpr size_t kMaxSecretBytes = 8192;

/// Whoever vouches for an account. This server cannot ask a platform, so a platform's token is that account's password.
struct Provider {
    int m_nLoginType;
    const char* m_strName;
    Text CMemberData::* m_Id;
};

constexpr const char* kOwnProvider = "rollcall";
constexpr int kAppleLogin = 6;
constexpr Provider kProviders[] = {
    {1, "google", &CMemberData::mb_google_id},     {2, "gamecenter", &CMemberData::mb_gamecenter_id},
    {3, "facebook", &CMemberData::mb_facebook_id}, {4, kOwnProvider, &CMemberData::mb_guest_id},
    {5, kOwnProvider, &CMemberData::mb_guest_id},  {kAppleLogin, "apple", &CMemberData::mb_apple_id},
};

/// What a login offers as proof of who is asking.
struct Claim {
    const Provider& m_Provider;
    std::string m_strAccount;
    std::string m_strSecret;

    bool IsFromPlatform() const { return std::string_view(m_Provider.m_strName) != kOwnProvider; }
};

bool Fits(const std::string& text, size_t maxBytes) {
    return !text.empty() && text.size() <= maxBytes;
}

Claim ReadClaim(const CLoginInfo& request) {
    const auto provider = std::ranges::find(kProviders, RequireInt(request.m_nLoginType), &Provider::m_nLoginType);
    Require(provider != std::end(kProviders));
    const Text& secret = request.m_strAccessToken.IsEmpty() ? request.m_strPassword : request.m_strAccessToken;
    Require(Fits(request.m_strMemberID, kMaxIdBytes) && Fits(secret, kMaxSecretBytes), kLoginRefused);
    Require(request.m_strNick.Str().size() <= kMaxIdBytes);
    return {*provider, request.m_strMemberID, secret};
}

void AddCredential(World& world, int64_t member, const std::string& provider, const std::string& account,
                   const std::string& secret) {
    world.Accounts().AddCredential(provider, account,
                                   {member, world.Keys().Hash(secret, world.Config().m_nPasswordRounds)});
}

/// The member whom the claim proves; nothing when its account is new here. Refuses a wrong secret.
std::optional<int64_t> Verify(World& world, const Claim& claim) {
    const auto credential = world.Accounts().FindCredential(claim.m_Provider.m_strName, claim.m_strAccount);
    if (!credential) return std::nullopt;
    Require(world.Keys().Matches(claim.m_strSecret, credential->m_strPasswordHash), kLoginRefused);
    return credential->m_nMember;
}

int64_t FindOrCreateMember(World& world, const Claim& claim, const std::string& name) {
    if (const std::optional<int64_t> member = Verify(world, claim)) return *member;
    Require(claim.IsFromPlatform(), kLoginRefused);
    const int64_t member = CreatePlayer(world, name).Serial();
    AddCredential(world, member, claim.m_Provider.m_strName, claim.m_strAccount, claim.m_strSecret);
    return member;
}

void Link(World& world, int64_t member, const Claim& claim) {
    Require(claim.IsFromPlatform());
    if (const std::optional<int64_t> owner = Verify(world, claim)) {
        Require(*owner == member, "IDS_ERROR_LINK_TAKEN");
        return;
    }
    Require(world.Accounts().AccountOf(member, claim.m_Provider.m_strName).empty(), "IDS_ERROR_LINK_EXISTS");
    AddCredential(world, member, claim.m_Provider.m_strName, claim.m_strAccount, claim.m_strSecret);
}

CLoginInfoResultData Welcome(World& world, int64_t member, const Claim& claim, const std::string& authKey) {
    const auto record = MakeShared<CMemberData>();
    record->server_time = ToText(world.Now());
    record->auth_key = authKey;
    record->mb_sid = ToText(member);
    record->mb_id = record->mb_exid = claim.m_strAccount;
    record->mb_name = world.Accounts().NameOf(member);
    record->mb_lastserver = Player::kServerSerial;
    record->mb_img_url = record->mb_msg_blocked = "";
    // The client keeps this one to sign in again without Apple's sheet.
    record->mb_passwd = claim.m_Provider.m_nLoginType == kAppleLogin ? claim.m_strSecret : "";
    for (const Provider& provider : kProviders) {
        (*record).*provider.m_Id = world.Accounts().AccountOf(member, provider.m_strName);
    }
    return {.RESULT = "OK", .MEMBER_DATA = record};
}

CLoginInfoResultData Login(World& world, const CLoginInfo& request) {
    const Claim claim = ReadClaim(request);
    if (!request.m_strLinkID.IsEmpty()) {
        const int64_t member = RequireLong(request.m_strLinkID);
        RequireSession(world, member, request.m_strAuth_key);
        Link(world, member, claim);
        return Welcome(world, member, claim, request.m_strAuth_key);
    }
    const int64_t member = FindOrCreateMember(world, claim, request.m_strNick);
    Replies(world.Storage(), member).Clear();
    return Welcome(world, member, claim, world.Accounts().OpenSession(member));
}

CRegisterInfoResultData Register(World& world, const CRegisterInfo& request) {
    const std::string& id = request.m_strExternalID;
    Require(Fits(id, kMaxIdBytes) && Fits(request.m_strPassword, kMaxSecretBytes), "IDS_ERROR_REGISTER_UNFIT");
    Require(request.m_strMemberName.Str().size() <= kMaxIdBytes);
    Require(!id.starts_with(kGuestPrefix) && !world.Accounts().FindCredential(kOwnProvider, id), "IDS_ERROR_ID_TAKEN");

    Player& player = CreatePlayer(world, request.m_strMemberName);
    if (id == kGuestMark) return {.RESULT = "OK", .mb_id = AddGuestCredential(player, request.m_strPassword)};
    AddCredential(world, player.Serial(), kOwnProvider, id, request.m_strPassword);
    return {.RESULT = "OK", .mb_id = id};
}

const Handler kLogin(&Login, Retry::AnswerAfresh);
const Handler kRegister(&Register);

}  // namespace

std::string AddGuestCredential(Player& player, const std::string& password) {
    const std::string id = kGuestPrefix + ToText(player.Serial());
    AddCredential(player.GetWorld(), player.Serial(), kOwnProvider, id, password);
    return id;
}

}  // namespace server
