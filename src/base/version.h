/*
 * Identity constants; the version macro must expand to a string literal.
 */
#pragma once

constexpr char programName[] = "Quorvalin";
constexpr char programVersion[] = QUORVALIN_VERSION;
constexpr char programNameAndVersion[] = "Quorvalin " QUORVALIN_VERSION;
constexpr char programMaker[] = "Veskarol";
