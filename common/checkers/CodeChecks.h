#pragma once

#include <QString>

// Checks of the codes a client record carries: fiscal code, VAT number, IBAN and
// payment card. Pure functions, used by the checker windows.

// True when the 16th character of a 16-character fiscal code is its check character.
// Only 0-9 and A-Z belong to a fiscal code: any other character makes it wrong, and
// so does any length other than 16.
bool CheckCF(const QString &code);

// True when an 11-digit VAT number carries the right check digit.
bool CheckPIVA(const QString &number);

// The name of the VAT office with the given three-digit code, empty when none has it.
QString UfficioIVA(const QString &officeCode);

// True when the IBAN, blanks removed, leaves remainder 1 modulo 97.
bool CheckIBAN(const QString &iban);

// The remainder modulo 97 of the IBAN read as a number (letters as 10 to 35, the
// first four characters moved to the end); 0 when it cannot be read as digits.
int CalculateDigits(const QString &iban);

// Each letter A to Z replaced by its number, A = 10 to Z = 35.
QString ChangeAlpha(const QString &text);

// The card family of a number whose digits (among its first 20 characters) pass the
// Luhn check: its first digit minus 2 (1 for 3, 2 for 4, 3 for 5, 4 for 6; other
// first digits give values outside 1 to 4). 0 when the check fails.
int Vc(const QString &number);

// The card type of a number of family 1 to 4 (from Vc), chosen by its first two
// characters; empty when no type matches.
QString CardType(int family, const QString &number);
