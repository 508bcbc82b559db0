// The SOAP runtime's namespace table (SOAP-ENV, SOAP-ENC, xsi, xsd, ns2 "urn:spirit:tgi",
// ns3 SPIRIT 1.4, ns4 "Nrvext"). The runtime library refers to it by name, so every
// program that links the TGI layer is made to link this file.
#include "Tgi.nsmap"
