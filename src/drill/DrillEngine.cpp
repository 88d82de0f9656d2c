#include "DrillEngine.h"

DrillEngine::DrillEngine()
    : m_pActiveCount(&m_doc.m_nCount),
      m_pSel(&m_doc.m_main.nSel),
      m_pPos(&m_doc.m_main.nPos),
      m_pStart(&m_doc.m_main.nStart),
      m_pEnd(&m_doc.m_main.nEnd),
      m_pOrderPos(&m_doc.m_main.nOrderPos)
{
}

std::string& DrillEngine::EditText(int id)
{
    switch (id) {
    case kEditA1: return m_strText1015;
    case kEditA2: return m_strText1010;
    case kEditA3: return m_strText1011;
    case kEditB1: return m_strText1004;
    case kEditB2: return m_strText1012;
    case kEditB3: return m_strText1013;
    default: return m_strText1014;
    }
}
