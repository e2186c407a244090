// The server's tables. Times are Unix seconds. Open ids and tokens are secrets, so only their SHA-256 is kept:
// an `account` is the hash of an open id.
#pragma once

namespace kelmora::server {

// Belongs to the exact tables below. Editing their text does nothing to a database file that was
// made earlier: its tables keep the shape they were created with, so code that reads a new column
// would fail there.
inline constexpr int kSchemaVersion = 1;

// Plain CREATE statements, so this runs once on an empty database and fails on one that has these
// tables. STRICT refuses a value that cannot be stored as its column's type. Several roles may
// have a NULL token_hash, as SQLite's UNIQUE lets NULLs repeat. The two ranking indexes hold
// published rows only, so a query must ask for `published` to use them. Two sources may share a
// battle_no, but one source may not use it twice; likewise the key of redemptions lets a role take
// a code once. A target has no REFERENCES because 0 names no role.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE roles (
    id          INTEGER PRIMARY KEY,
    account     TEXT    NOT NULL,
    area        INTEGER NOT NULL,
    nick_name   TEXT    NOT NULL,
    avatar      TEXT    NOT NULL DEFAULT '',
    vip         INTEGER NOT NULL,
    created     INTEGER NOT NULL,
    token_hash  TEXT    UNIQUE,
    settled     INTEGER NOT NULL DEFAULT 0,  -- the token's device is past the role list
    login_order INTEGER NOT NULL DEFAULT 0,  -- highest for the account's role that was played last
    published   INTEGER NOT NULL DEFAULT 0,
    level       INTEGER NOT NULL DEFAULT 1,
    power       INTEGER NOT NULL DEFAULT 0,
    integral    INTEGER NOT NULL,
    UNIQUE (account, area)
) STRICT;
CREATE INDEX power_ranking ON roles (area, power DESC, id) WHERE published;
CREATE INDEX arena_ranking ON roles (area, integral DESC, power DESC, id) WHERE published;

-- Formations are large, so they stand apart from what the rankings read.
CREATE TABLE formations (
    role         INTEGER PRIMARY KEY REFERENCES roles,
    battle_array TEXT NOT NULL,
    addition     TEXT NOT NULL
) STRICT;

-- One row: the season that the roles' integrals belong to.
CREATE TABLE season (ends INTEGER NOT NULL) STRICT;
INSERT INTO season VALUES (0);

CREATE TABLE battles (
    id            INTEGER PRIMARY KEY,
    battle_no     TEXT    NOT NULL,
    source        INTEGER NOT NULL REFERENCES roles,
    source_name   TEXT    NOT NULL,
    source_change INTEGER NOT NULL,
    target        INTEGER NOT NULL,  -- 0 for a generated opponent
    target_name   TEXT    NOT NULL,
    target_change INTEGER NOT NULL,
    created       INTEGER NOT NULL,
    UNIQUE (source, battle_no)
) STRICT;
CREATE INDEX battles_by_target ON battles (target);

CREATE TABLE mails (
    id        INTEGER PRIMARY KEY,
    role      INTEGER NOT NULL REFERENCES roles,
    title     TEXT    NOT NULL,
    content   TEXT    NOT NULL,
    awards    TEXT    NOT NULL,
    created   INTEGER NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX waiting_mails ON mails (role) WHERE NOT delivered;

CREATE TABLE gift_codes (code TEXT PRIMARY KEY, awards TEXT NOT NULL) STRICT;
CREATE TABLE redemptions (
    code TEXT    NOT NULL REFERENCES gift_codes,
    role INTEGER NOT NULL REFERENCES roles,
    PRIMARY KEY (code, role)
) STRICT;

CREATE TABLE storage_keys (
    id         TEXT    PRIMARY KEY,
    token_hash TEXT    NOT NULL,
    salt       TEXT    NOT NULL,
    account    TEXT    NOT NULL,
    expires    INTEGER NOT NULL
) STRICT;
CREATE INDEX storage_keys_by_expiry ON storage_keys (expires);

CREATE TABLE cloud_saves (role INTEGER PRIMARY KEY REFERENCES roles, content BLOB NOT NULL) STRICT;
CREATE TABLE pushed_saves (role INTEGER PRIMARY KEY REFERENCES roles, content TEXT NOT NULL) STRICT;
)sql";

}  // namespace kelmora::server
