-- ****************************************************************************
-- Tamsel bus controller core
-- Use and distribution are subject to the licence delivered with the core.
-- Maintained by the Tamsel core team.
--
-- File:  acmtable.vhd
-- Description: Simple APB Bus Controller
--              ACM Lookup table
--
-- Revision: 1.0
-- Version control: see the history of the repository that holds this file.
--
-- Notes:
-- ****************************************************************************

library IEEE;
use IEEE.std_logic_1164.all;
use IEEE.std_logic_arith.all;
use IEEE.std_logic_unsigned.all;
library TAMSEL_LIB;
use TAMSEL_LIB.NRV_UNIQUE_support.all;

entity NRV_UNIQUE_ACMTABLE is
  generic ( TESTMODE : integer range 0 to 99
          );
  port ( ACMADDR : in  std_logic_vector(7 downto 0);
         ACMDATA : out std_logic_vector(7 downto 0);
         ACMDO   : out std_logic
       );
end NRV_UNIQUE_ACMTABLE;

architecture RTL of NRV_UNIQUE_ACMTABLE is
begin

-- This is dummy data used for testing
process(ACMADDR)
variable ADDRINT : integer range 0 to 255;
begin
   ADDRINT := conv_integer(ACMADDR);
   ACMDO <= '1';
   if TESTMODE>0 then
      case ADDRINT is
         when 0   to 99  => ACMDATA <= not ACMADDR;
         when 101 to 255 => ACMDATA <= not ACMADDR;
         when others     => ACMDATA <= (others =>'-'); ACMDO <= '0';
      end case;
   end if;
   if TESTMODE=0 then
   -- CCDirective Insert code

   end if;
end process;

end RTL;
