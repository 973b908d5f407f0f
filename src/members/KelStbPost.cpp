// CKelStbPost: a post reads, writes and dumps itself as a column does (the log texts name the column).
#include "members/KelStbPost.h"

const wchar_t* const CKelStbPost::ElementName = L"StbPost";

CKelStbPost::~CKelStbPost() = default;

const wchar_t* CKelStbPost::GetElementName() const { return ElementName; }
