// Registering, signing in, and linking a platform's account to a member.

#include "server/accounts/SignIn.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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
constexpr const char* kTooManyTries = "IDS_ERROR_TOO_MANY_TRIES";
constexpr const char* kTooManyAccounts = "IDS_ERROR_TOO_MANY_ACCOUNTS";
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
    /// What the account gave the device at an earlier sign-in; empty when it has none.
    std::string m_strDeviceToken;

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
    Require(request.m_strNick.Str().size() <= kMaxIdBytes && request.m_strDeviceToken.Str().size() <= kMaxSecretBytes);
    return {*provider, request.m_strMemberID, secret, request.m_strDeviceToken};
}

/// The claim of a sign-in's form, read out of turn; none when its turn would refuse it.
std::optional<Claim> ClaimOf(const Form& form) {
    try {
        return ReadClaim(CLoginInfo::FromForm([&form](std::string_view name) { return form.Get(name); }));
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

void AddCredential(World& world, int64_t member, const std::string& provider, const std::string& account,
                   const std::string& secret) {
    world.Accounts().AddCredential(provider, account,
                                   {member, world.Keys().Hash(secret, world.Config().m_nPasswordRounds)});
}

std::string ThrottledAccount(const std::string& provider, const std::string& account) {
    return fmt::format("account {}:{}", provider, account);
}

/// Whom a wrong secret is counted against, each with the wrong ones it has free: the account, and the address.
std::array<std::pair<std::string, int>, 2> Guessers(World& world, const Claim& claim) {
    const SignInLimits& limits = world.Config().m_SignIn;
    return {{{ThrottledAccount(claim.m_Provider.m_strName, claim.m_strAccount), limits.m_nFreeTriesPerAccount},
             {"address " + world.ClientAddress(), limits.m_nFreeTriesPerAddress}}};
}

/// Whether the claim brings a token that its account gave the device. A wrong one is not counted as a guess: it is not
/// the password, 256 random bits are not to be guessed, and a device whose token was dropped still has the password.
bool BringsDeviceToken(World& world, const Claim& claim) {
    return !claim.m_strDeviceToken.empty() &&
           world.Accounts().HoldsDeviceToken(claim.m_Provider.m_strName, claim.m_strAccount, claim.m_strDeviceToken,
                                             world.Now());
}

/// The member whom the claim proves; nothing when its account is new here. A device that brings its token gets in with
/// no key derived and no wait, whatever others have guessed, from wherever it is. Otherwise refuses a wrong secret,
/// and while the account or the address has to wait after its wrong ones, refuses any secret unheard, with no key
/// derived.
std::optional<int64_t> Verify(World& world, const Claim& claim) {
    const auto credential = world.Accounts().FindCredential(claim.m_Provider.m_strName, claim.m_strAccount);
    if (!credential) return std::nullopt;
    if (BringsDeviceToken(world, claim)) return credential->m_nMember;
    const SignInLimits& limits = world.Config().m_SignIn;
    Throttle& throttle = world.SignInThrottle();
    const auto guessers = Guessers(world, claim);
    const auto& [account, freeTries] = guessers[0];
    const auto& [address, freeTriesHere] = guessers[1];
    const int64_t accountWait = throttle.WaitForPassword(account, freeTries, world.Now(), limits);
    const int64_t wait = std::max(accountWait, throttle.WaitForPassword(address, freeTriesHere, world.Now(), limits));
    if (wait > 0) throw Refusal(kTooManyTries, {wait});

    if (!world.Keys().Matches(claim.m_strSecret, credential->m_strPasswordHash)) {
        for (const auto& [guesser, unused] : guessers) throttle.CountWrongPassword(guesser, world.Now(), limits);
        throw Refusal(kLoginRefused);
    }
    // The address keeps its count: one's own account must not buy its guesses back.
    if (accountWait == 0) throttle.ForgetWrongPasswords(account);
    return credential->m_nMember;
}

std::string AddDeviceToken(World& world, const std::string& provider, const std::string& account) {
    return world.Accounts().AddDeviceToken(provider, account, world.Now());
}

/// Refuses, before any key is derived, an address that has made as many accounts as an hour allows.
void RequireRoomForAccount(World& world) {
    const int64_t wait =
        world.SignInThrottle().WaitForAccount(world.ClientAddress(), world.Now(), world.Config().m_SignIn);
    if (wait > 0) throw Refusal(kTooManyAccounts, {(wait + 59) / 60});
}

/// Once the account is made, and its key derived: a turn that gives up for a key is carried out again.
void CountAccount(World& world) {
    world.SignInThrottle().CountAccount(world.ClientAddress(), world.Now());
}

int64_t FindOrCreateMember(World& world, const Claim& claim, const std::string& name) {
    if (const std::optional<int64_t> member = Verify(world, claim)) return *member;
    Require(claim.IsFromPlatform(), kLoginRefused);
    RequireRoomForAccount(world);
    const int64_t member = CreatePlayer(world, name).Serial();
    AddCredential(world, member, claim.m_Provider.m_strName, claim.m_strAccount, claim.m_strSecret);
    CountAccount(world);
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
    const bool knownDevice = BringsDeviceToken(world, claim);
    const int64_t member = FindOrCreateMember(world, claim, request.m_strNick);
    Replies(world.Storage(), member).Clear();
    CLoginInfoResultData welcome = Welcome(world, member, claim, world.Accounts().OpenSession(member));
    if (!knownDevice) welcome.DEVICE_TOKEN = AddDeviceToken(world, claim.m_Provider.m_strName, claim.m_strAccount);
    return welcome;
}

CRegisterInfoResultData Register(World& world, const CRegisterInfo& request) {
    const std::string& id = request.m_strExternalID;
    Require(Fits(id, kMaxIdBytes) && Fits(request.m_strPassword, kMaxSecretBytes), "IDS_ERROR_REGISTER_UNFIT");
    Require(request.m_strMemberName.Str().size() <= kMaxIdBytes);
    Require(!id.starts_with(kGuestPrefix) && !world.Accounts().FindCredential(kOwnProvider, id), "IDS_ERROR_ID_TAKEN");
    RequireRoomForAccount(world);

    Player& player = CreatePlayer(world, request.m_strMemberName);
    std::string signInId = id;
    if (id == kGuestMark) {
        signInId = AddGuestCredential(player, request.m_strPassword);
    } else {
        AddCredential(world, player.Serial(), kOwnProvider, id, request.m_strPassword);
    }
    CountAccount(world);
    return {.RESULT = "OK", .mb_id = signInId, .DEVICE_TOKEN = AddDeviceToken(world, kOwnProvider, signInId)};
}

const Handler kLogin(&Login, Retry::AnswerAfresh);
const Handler kRegister(&Register);

}  // namespace

std::string AddGuestCredential(Player& player, const std::string& password) {
    const std::string id = kGuestPrefix + ToText(player.Serial());
    AddCredential(player.GetWorld(), player.Serial(), kOwnProvider, id, password);
    return id;
}

std::string KeyHolder(const World::Occasion& occasion, const Form& form) {
    if (occasion.m_strRequestType == CLoginInfo::kType.m_strTag) {
        // A form that its turn refused would have asked for no key.
        if (const std::optional<Claim> claim = ClaimOf(form)) {
            return ThrottledAccount(claim->m_Provider.m_strName, claim->m_strAccount);
        }
    }
    return "address " + occasion.m_strClientAddress;
}

bool BringsKnownDevice(const ProvedSessions& proved, const Form& form) {
    const std::optional<Claim> claim = ClaimOf(form);
    return claim && !claim->m_strDeviceToken.empty() &&
           proved.KnowsDevice(claim->m_Provider.m_strName, claim->m_strAccount, claim->m_strDeviceToken);
}

}  // namespace server
