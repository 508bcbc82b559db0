`timescale 1 ns / 100 ps
// ****************************************************************************
// Tamsel bus controller core
// Use and distribution are subject to the licence delivered with the core.
//
// File:  instructions.vhd
// Description: Simple APB Bus Controller
//              Top Level
//
// Revision: 1.0
// Version control: see the history of the repository that holds this file.
//
// Notes:
// TESTMODE is used to set what tests are used for verification tests
// based on the core configuration.
// ****************************************************************************

module NRV_UNIQUE_INSTRUCTIONS (ADDRESS, INSTRUCTION);

    parameter  AWIDTH   = 0;
    parameter  DWIDTH   = 0;
    parameter  SWIDTH   = 0;
    parameter  ICWIDTH  = 0;
    parameter  IIWIDTH  = 0;
    parameter  IFWIDTH  = 0;
    parameter  IWWIDTH  = 0;
    parameter  EN_MULT  = 0;
    parameter  EN_INC   = 0;
    parameter  TESTMODE = 0;

`include "support.v"

    input[ICWIDTH - 1:0] ADDRESS;
    output[IWWIDTH - 1:0] INSTRUCTION;
    reg[IWWIDTH - 1:0] INSTRUCTION;

    localparam AW = AWIDTH;
    localparam DW = DWIDTH;
    localparam SW = max(SWIDTH,1);
    localparam IW = ICWIDTH;
    localparam FW = 4 + IIWIDTH;

    reg[IWWIDTH - 1:0] INS;

    // These allow the passing of IFWIDTH to the support package
    localparam iJUMP   = iJUMPB + IFWIDTH;
    localparam iCALL   = iCALLB + IFWIDTH;
    localparam iRETURN = iRETURNB + IFWIDTH;
    localparam iRETISR = iRETISRB + IFWIDTH;
    localparam iWAIT   = iWAITB + IFWIDTH;
    localparam iHALT   = iHALTB + IFWIDTH;
    localparam iINC    = iINCB + 2 * EN_MULT + 1 - EN_INC;

    // These constants used internally for Lumisk
    localparam[7:0] iACM_CTRLSTAT      = 8'h00;
    localparam[7:0] iACM_ADDR_ADDR     = 8'h04;
    localparam[7:0] iACM_DATA_ADDR     = 8'h08;
    localparam[7:0] iADC_CTRL2_HI_ADDR = 8'h10;
    localparam[7:0] iADC_STAT_HI_ADDR  = 8'h20;

    // CCDirective Insert constants

    // These are the procedure calls to create the instruction sequence
    always @(ADDRESS)
    begin : UROM
        integer ADDRINT;
        ADDRINT = ADDRESS;
        case (TESTMODE)

            0 :
                begin
                    // ----------------------------------------------------------------
                    case (ADDRINT)
                        // The USER INSTRUCTION SEQUENCE SHOULD BE INSERTED HERE
                        0  : INS <= doins2(iJUMP, 0) ;
                        default  : INS <= {58{1'bx}} ; // default is dont cares, reduces tile counts
                    endcase
                            // CCDirective Insert code
                end

            // [TESTMODE 1]

            // [TESTMODE 2]

            // [TESTMODE 3]

            // [TESTMODE 4]

            // [TESTMODE 5]

            // [TESTMODE 6]

            // [TESTMODE 11]

            // [TESTMODE 12]

            // [TESTMODE 13]

            // [TESTMODE 14]

            // [TESTMODE 15]

            // [TESTMODE 16]

            // [TESTMODE 20 to 31]

            default :
                begin
                    // ----------------------------------------------------------------
                    // Illegal testmode specified
                    case (ADDRINT)
                        0  : INS <= doins3(iIOWRT, iDAT, 254) ; // Error Condition
                        1  : INS <= doins2(iJUMP, 11) ;
                        default  : INS <= doins1(iNOP) ;
                    endcase
                end

        endcase
    end

    // ------------------------------------------------------------------------
    // Force in the dont cares
    always @(INS)
    begin
        INSTRUCTION <= {58{1'bx}} ;
        INSTRUCTION[5:0] <= INS[5:0] ;
        if (SW > 0)
        begin
            //  INSTRUCTION[SW - 1 + 6:6] <= INS[SW - 1 + 6:6] ;
            INSTRUCTION[SW  + 6:6] <= INS[SW  + 6:6] ;
        end
        INSTRUCTION[AW - 1 + 4 + 6:4 + 6] <= INS[AW - 1 + 4 + 6:4 + 6] ;
        INSTRUCTION[DW - 1 + 16 + 4 + 6:16 + 4 + 6] <= INS[DW - 1 + 16 + 4 + 6:16 + 4 + 6] ;
    end

endmodule
