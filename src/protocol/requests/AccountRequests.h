#pragma once

#include "data/records/account/CMemberData.h"
#include "data/records/hero/CHeroData.h"
#include "data/records/mail/MailInfo.h"
#include "data/records/player/CConfigInfoResult_Data.h"
#include "data/records/player/CItemObject.h"
#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "engine/system/Device.h"
#include "protocol/wire/RequestRecord.h"

/// Fetches the server's limits and switches; sent before any sign-in.
struct CConfigInfo : RequestRecord<CConfigInfo, CConfigInfoResult_Data> {
    REQUEST_FIELDS(m_strConfig, m_strVersion);
    JSON_TEXTS("YES", NO_RETRY);
    static constexpr RequestType kType = {
        .m_strTag = "config",
        .m_strForm = "m_strConfig m_strVersion NO_RETRY",
        .m_strDigest = "m_strAuth_key",
        .m_strDigestTag = "CODE",
        .m_Identity = RequestType::Identity::None,
    };
};
using CConfigInfoResult = Reply<CConfigInfoResult_Data>;
using CConfigInfoData = ReplyData<CConfigInfoResult_Data>;

/// A development aid that no screen sends.
struct CCodeInfo : RequestRecord<CCodeInfo, Text> {
    REQUEST_FIELDS(m_strCode);
    static constexpr RequestType kType = {
        .m_strTag = "code",
        .m_strForm = "m_strCode",
        .m_strDigest = "m_strAuth_key",
        .m_strPath = "/tobble/protocol.dev/?type=",
        .m_Identity = RequestType::Identity::None,
    };
};
using CCodeInfoResult = Reply<Text>;
using CCodeInfoData = ReplyData<Text>;

/// `DEVICE_TOKEN` is new for a sign-in with a password: the device sends it with its next ones, and gets in with it
/// however many wrong passwords others have tried. An older server sends none.
struct CLoginInfoResultData {
    JSON_FIELDS(Text, RESULT, DEVICE_TOKEN);
    JSON_FIELDS(Shared<CMemberData>, MEMBER_DATA);
};

/// Signs in; with `m_strLinkID`, links a platform account to that member. `m_strDeviceToken` comes last and outside
/// the digest, so that a server that does not know it reads the rest as ever.
struct CLoginInfo : RequestRecord<CLoginInfo, CLoginInfoResultData> {
    REQUEST_FIELDS(m_strMemberID, m_strNick, m_strProfileURL, m_nGroupID, m_strPassword, m_nLoginType, m_strAccessToken,
                   m_strLinkID, m_strSalt, m_strPublicKey, m_strTimestamp, m_strExtra, m_strDeviceToken);
    static constexpr RequestType kType = {
        .m_strTag = "login",
        .m_strForm =
            "m_strMemberID m_strNick m_strProfileURL m_nGroupID m_strPassword m_nLoginType "
            "m_strAccessToken m_strLinkID m_strSalt m_strPublicKey m_strTimestamp m_nLoginTime "
            "m_strAuth_key m_strHash m_strDeviceToken",
        .m_strDigest =
            "m_strMemberID m_strNick m_strProfileURL m_nGroupID m_strPassword m_nLoginType "
            "m_strAccessToken m_strExtra m_strLinkID",
    };

    CLoginInfo() { m_strExtra = Device::Model(); }
};
using CLoginInfoResult = Reply<CLoginInfoResultData>;
using CLoginInfoData = ReplyData<CLoginInfoResultData>;

/// `DEVICE_TOKEN` lets the new account's first sign-in in as a later one's.
struct CRegisterInfoResultData {
    JSON_FIELDS(Text, RESULT, mb_id, DEVICE_TOKEN);
};

/// Creates an account; a guest has the external id "#GUEST#".
struct CRegisterInfo : RequestRecord<CRegisterInfo, CRegisterInfoResultData> {
    REQUEST_FIELDS(m_strPassword, m_strMemberName, m_strExternalID, m_strProfileImg, m_strDeviceName);
    static constexpr RequestType kType = {
        .m_strTag = "register",
        .m_strDigest =
            "m_nMemberSID m_nPlayerSID m_strPassword m_strMemberName m_strExternalID m_strProfileImg "
            "m_strDeviceName",
        .m_bSimple = true,
    };
};
using CRegisterInfoResult = Reply<CRegisterInfoResultData>;
using CRegisterInfoData = ReplyData<CRegisterInfoResultData>;

/// Fetches the player's whole state; `m_strExtra` is the push token.
struct CPlayerInfoInfo : RequestRecord<CPlayerInfoInfo, CPlayerInfoInfoResultData> {
    REQUEST_FIELDS(m_nServerSID, m_strExtra);
    static constexpr RequestType kType = {
        .m_strTag = "playerinfo",
        .m_strForm = "m_nMemberSID m_nServerSID m_strExtra m_nLoginTime m_strAuth_key m_strHash",
        .m_strDigest = "m_nMemberSID m_nServerSID m_strExtra m_strAuth_key m_nLoginTime",
        .m_Identity = RequestType::Identity::Member,
    };
};
using CPlayerInfoInfoResult = Reply<CPlayerInfoInfoResultData>;
using CPlayerInfoInfoData = ReplyData<CPlayerInfoInfoResultData>;

struct CSetPlayerInfoInfoResultData {
    JSON_FIELDS(Text, RESULT);
};

/// Sets the first name ("NICK") or the creature's skin ("COSTUME").
struct CSetPlayerInfoInfo : RequestRecord<CSetPlayerInfoInfo, CSetPlayerInfoInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_strValue);
    static constexpr RequestType kType = {"setplayerinfo"};
};
using CSetPlayerInfoInfoResult = Reply<CSetPlayerInfoInfoResultData>;
using CSetPlayerInfoInfoData = ReplyData<CSetPlayerInfoInfoResultData>;

struct CChangeNickNameInfoResultData {
    JSON_FIELDS(Text, pl_name);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Changes the name, at a price.
struct CChangeNickNameInfo : RequestRecord<CChangeNickNameInfo, CChangeNickNameInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_strNickName);
    static constexpr RequestType kType = {
        .m_strTag = "changenickname",
        .m_strDigest = "m_nMemberSID m_nPlayerSID m_strNickName m_strMode m_strAuth_key m_nLoginTime",
    };
};
using CChangeNickNameInfoResult = Reply<CChangeNickNameInfoResultData>;
using CChangeNickNameInfoData = ReplyData<CChangeNickNameInfoResultData>;

struct CCheckCodeInfoResultData {
    JSON_FIELDS(Text, RESULT_MESSAGE);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, NEW_HERO_LIST);
};

/// Redeems a coupon.
struct CCheckCodeInfo : RequestRecord<CCheckCodeInfo, CCheckCodeInfoResultData> {
    REQUEST_FIELDS(m_strCode, m_strMode);
    static constexpr RequestType kType = {"checkcode"};
};
using CCheckCodeInfoResult = Reply<CCheckCodeInfoResultData>;
using CCheckCodeInfoData = ReplyData<CCheckCodeInfoResultData>;

struct CErrorReportingInfoResultData {
    JSON_FIELDS(Text, RESULT);
};

/// Files a crash report.
struct CErrorReportingInfo : RequestRecord<CErrorReportingInfo, CErrorReportingInfoResultData> {
    REQUEST_FIELDS(m_strErrorData);
    static constexpr RequestType kType = {
        .m_strTag = "errorreporting",
        .m_strForm = "m_nMemberSID m_strAuth_key m_nLoginTime m_strErrorData m_strHash",
        .m_bFreshLoginTime = false,
    };
};
using CErrorReportingInfoResult = Reply<CErrorReportingInfoResultData>;
using CErrorReportingInfoData = ReplyData<CErrorReportingInfoResultData>;

struct CSimpleCommandInfoResultData {
    JSON_FIELDS(Text, RESULT);
};

/// Relays a notice of the native host.
struct CSimpleCommandInfo : RequestRecord<CSimpleCommandInfo, CSimpleCommandInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_strValue);
    static constexpr RequestType kType = {"simplecommand"};
};
using CSimpleCommandInfoResult = Reply<CSimpleCommandInfoResultData>;
using CSimpleCommandInfoData = ReplyData<CSimpleCommandInfoResultData>;

struct CCheckServerDataInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<MailInfo>, MAIL_INFO);
    JSON_TEXTS("0", CLAN_DAY);
};

/// Asks what has changed on the server: mail, stamina, the end of the session.
struct CCheckServerDataInfo : RequestRecord<CCheckServerDataInfo, CCheckServerDataInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_nExtra);
    static constexpr RequestType kType = {"checkserverdata"};
};
using CCheckServerDataInfoResult = Reply<CCheckServerDataInfoResultData>;
using CCheckServerDataInfoData = ReplyData<CCheckServerDataInfoResultData>;
